// The symbol library dialog: lists the libraries of LIBRERIAS.CFG and the symbols of the
// chosen library, adds and deletes libraries, lists new symbols and opens the symbol editor.
// Its controls carry their numeric ids as object names ("1006", "1008", ...).
#pragma once

#include <QDialog>

#include "model/library.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// A combo box whose list is always open: an edit part above a list. Choosing an entry puts
// its text into the edit part.
class SimpleComboBox : public QWidget {
    Q_OBJECT
public:
    explicit SimpleComboBox(int maxChars, QWidget* parent = nullptr);
    // Replaces the entries (Windows-1252 texts, in the order given).
    void SetEntries(const std::vector<std::string>& entries);
    // Edit part, Windows-1252; characters without a byte become '?'.
    std::string Text() const;
    void SetText(const std::string& text);  // also selects the equal entry, if any
    // The selected entry, or an empty string when none is selected.
    std::string SelectedEntry() const;
    bool TextEncodable() const;
    QLineEdit* Edit() const { return m_pEdit; }
    QListWidget* List() const { return m_pList; }

signals:
    void SelectionChanged(const std::string& entry);

private:
    QLineEdit* m_pEdit;
    QListWidget* m_pList;
};

class CLibrerias : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 132 };
    // Reads the library list and the first library's symbols, as the dialog opens.
    explicit CLibrerias(QWidget* parent = nullptr);

    const CLibraryBrowser& Model() const { return m_model; }

private:
    void OnInitDialog();
    void ReadControls();  // controls -> names
    void FillControls();  // names and lists -> controls
    void OnSelchangeLibrary(const std::string& entry);
    void OnNewLibrary();
    void OnDeleteLibrary();
    void OnNewSymbol();
    void OnDeleteSymbol() {}
    void OnEditSymbol();

    CLibraryBrowser m_model;
    SimpleComboBox* m_listLibrary;
    SimpleComboBox* m_listSymbol;
};

// Opens the library dialog, modal, over parent (the Drawing menu's library command).
void OpenLibraryDialog(QWidget* parent);
