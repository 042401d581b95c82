// The settings file config.cfg: one line of fixed columns with the sheet, display and print
// settings of new documents and the simulation speed. It is opened by its bare name, so it
// lives in the current directory. CZentorvikDoc::OnNewDocument reads it; the settings
// dialog writes it through SaveSettingsFile.
#pragma once

#include <string>
#include <string_view>

class CZentorvikDoc;

inline const char* const kSettingsFileName = "config.cfg";
// Messages, Windows-1252 bytes.
inline const char* const kMsgInvalidSettings = "El archivo de configuraci\xF3n no es valido";
inline const char* const kMsgCannotSaveSettings = "No se puede guardar la configuraci\xF3n del programa";

// The seventeen document settings and the simulation speed, as the file holds them. The
// initial values are those of a new document and the program's start speed.
struct AppSettings {
    int nPageFormat = 1;
    int bFrameOutline = 1;
    int nRefOrientation = 0;
    int bShowRefs = 1;
    int bShowConnections = 0;
    int bShowWireNumbers = 0;
    int bAutoJunction = 1;
    int bCrossHair = 0;
    int nOffsetX = 0;
    int nOffsetY = 0;
    float fPrintScale = 1.0f;
    int nPrintLineWidth = 2;
    int bColorPrint = 1;
    int nCustomWidth = 210;
    int nCustomHeight = 297;
    int bFrameRefs = 1;
    int nTitleBlock = 2;
    int nSimSpeed = 50;
};

// The document's settings with the given speed.
AppSettings SettingsOfDocument(const CZentorvikDoc& doc, int simSpeed);
// Puts the seventeen document settings into the document (the speed is not a document's).
void ApplySettingsToDocument(const AppSettings& s, CZentorvikDoc& doc);

// The line of the file, 64 characters when every value fits its columns:
// Zentorvik*1*1*0*1*0*0*1*0*  0*  0*1.0000*2*1*210*297*1*2*  50$$$
std::string FormatSettingsText(const AppSettings& s);
// Takes the fields of a text that starts with the product tag from their columns. A field
// whose columns lie beyond the end of the text keeps the value that s holds.
void ParseSettingsText(std::string_view text, AppSettings& s);

// Writes config.cfg in the current directory as a whole (the old file is replaced, never
// left with a tail). When it cannot be written: "No se puede guardar la configuración del
// programa" and false; the old file stays as it was.
bool SaveSettingsFile(const AppSettings& s);

// ---- ranges ------------------------------------------------------------------------------
constexpr int kSpeedMin = 1, kSpeedMax = 100;
constexpr int kOffsetMin = 0, kOffsetMax = 100;
constexpr float kScaleMin = 0.0f, kScaleMax = 5.0f;
constexpr int kLineWidthMin = 1, kLineWidthMax = 5;
constexpr int kCustomSizeMin = 1, kCustomSizeMax = 800;
constexpr int kPageFormatMax = 4, kTitleBlockMax = 2, kRefOrientationMax = 1;

// Brings every setting into the range the dialog allows: choices into their groups, flags
// to 0 or 1, numbers to their limits (a custom size of 0 becomes the A4 size, 210 by 297),
// the speed to 1..100.
void ClampSettings(AppSettings& s);
