// The document of one schematic: sheet, zoom, print and title-block settings and the
// pictures shown by picture elements. The components live in the view's slot table.
#pragma once

#include <array>
#include <memory>
#include <string>

class CDIB;

class CZentorvikDoc {
public:
    CZentorvikDoc();
    ~CZentorvikDoc();
    CZentorvikDoc(const CZentorvikDoc&) = delete;
    CZentorvikDoc& operator=(const CZentorvikDoc&) = delete;

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    const std::string& GetTitle() const { return m_strDocTitle; }
    void SetTitle(const std::string& title) { m_strDocTitle = title; }
    // The file the shell opened this document for (a file named on the command line), empty
    // for a new document; the title shows only its name.
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path) { m_strPathName = path; }

    // A new document: takes the sheet, display and print settings and the simulation speed
    // from config.cfg in the current directory (defaults when it is missing; a message and
    // defaults when it does not start with the product tag). Always answers true.
    bool OnNewDocument();

    double m_dZoom = 2.0;
    double m_dSavedZoom = 2.0;
    int m_nSavedScrollX = 0, m_nSavedScrollY = 0;
    int m_bVThumbTrack = 0, m_bHThumbTrack = 0;
    int m_bGrid = 1;
    int m_bSavedGrid = 1;
    int m_nPageFormat = 1;
    int m_bFrameOutline = 1;
    int m_nTitleBlock = 2;
    int m_nRefOrientation = 0;
    int m_bShowRefs = 1;
    int m_bShowConnections = 0;
    int m_bShowWireNumbers = 0;
    int m_bAutoJunction = 1;
    int m_bCrossHair = 0;
    int m_bSavedCrossHair = 0;
    int m_bFrameRefs = 1;
    int m_nCustomWidth = 210;
    int m_nCustomHeight = 297;
    int m_nOffsetX = 0, m_nOffsetY = 0;
    float m_fPrintScale = 1.0f;
    int m_nPrintLineWidth = 2;
    int m_bColorPrint = 1;
    std::string m_strDrawnDate, m_strDrawnName;
    std::string m_strCheckedDate, m_strCheckedName;
    std::string m_strDesigner;
    std::string m_strTitle;
    std::string m_strDate;
    std::string m_strSheetNo, m_strSheetCount;
    std::string m_strFile;
    int m_bTitleShow1 = 1, m_bTitleShow2 = 1, m_bTitleShow3 = 1, m_bTitleShow4 = 1, m_bTitleShow5 = 1,
        m_bTitleShow6 = 1, m_bTitleShow7 = 1;
    int m_nTitleAlign1 = 1, m_nTitleAlign2 = 1, m_nTitleAlign3 = 1, m_nTitleAlign4 = 1, m_nTitleAlign5 = 1,
        m_nTitleAlign6 = 1, m_nTitleAlign7 = 1;
    std::array<std::shared_ptr<CDIB>, 1000> m_pBitmap;
    std::shared_ptr<CDIB> m_pExportDib;

private:
    bool m_bModified = false;
    std::string m_strDocTitle;
    std::string m_strPathName;
};
