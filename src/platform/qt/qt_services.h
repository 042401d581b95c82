// The platform services on Qt: message boxes, profile settings, clipboard and beep.
#pragma once

#include <QString>
#include <memory>

#include "platform/services.h"

class QSettings;
class QWidget;

namespace platform {

// Modal QMessageBox over the active window; texts are Windows-1252 bytes.
class QtMessageBox final : public MessageBoxBackend {
public:
    int Show(const std::string& text, const std::string& caption, unsigned flags) override;
};

// The profile on QSettings: section/entry become "section/entry" keys. Texts are stored as
// Unicode and read back as Windows-1252 bytes.
class QtProfile final : public ProfileStore {
public:
    // The application's own settings: organization "Local AppWizard-Generated Applications",
    // application "Zentorvik".
    QtProfile();
    // Settings in the given INI file (tests).
    explicit QtProfile(const QString& iniFile);
    ~QtProfile() override;

    std::string GetString(const std::string& section, const std::string& entry, const std::string& def) override;
    int GetInt(const std::string& section, const std::string& entry, int def) override;
    void WriteString(const std::string& section, const std::string& entry, const std::string& value) override;
    void WriteInt(const std::string& section, const std::string& entry, int value) override;

private:
    std::unique_ptr<QSettings> settings_;
};

// The system clipboard: texts as Windows-1252 bytes, pictures as images.
class QtClipboard final : public ClipboardService {
public:
    bool SetText(const std::string& text) override;
    bool GetText(std::string& text) override;
    bool SetImage(const PixelImage& image) override;
    void Empty() override;
    bool HasContent() override;
};

// Installs the Qt message box, profile, clipboard, beep and text measure as the program's
// services. Call once, after the QApplication exists.
void InstallQtServices();

// Installs only the text measure: texts measure in the fonts the device contexts draw them with
// (services::MeasureText). For a program that draws through QtDC without the other services
// (the probe's pictures, the pixel tests); services::SetTextMeasure(nullptr) takes it away.
void InstallQtTextMeasure();

}  // namespace platform
