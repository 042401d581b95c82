/*
 * Backs the program's message boxes, profile, clipboard, beep and text measure with Qt. Texts pass
 * through FromCp1252 on their way into Qt and ToCp1252 on their way back, so callers handle only
 * Windows-1252 bytes. The message box and the clipboard keep no state of their own, while the
 * profile holds one QSettings for its whole life. InstallQtServices builds one object of each kind
 * and hands its address to the service registry, and text measuring can be installed separately.
 */
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>

#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_text.h"

namespace platform {

namespace {
// Together the two names decide where the settings are stored, so changing either one leaves the
// values saved before unread.
constexpr char kProfileCompany[] = "Local AppWizard-Generated Applications";
constexpr char kProfileApplication[] = "Zentorvik";

QString Key(const std::string& section, const std::string& entry) {
    return FromCp1252(section) + QLatin1Char('/') + FromCp1252(entry);
}
}  // namespace

// ---- message boxes ---------------------------------------------------------------------------

int QtMessageBox::Show(const std::string& text, const std::string& caption, unsigned flags) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(FromCp1252(caption));
    box.setText(FromCp1252(text));
    // Plain text keeps Qt from reading markup in a message, so a text with angle brackets shows as
    // written.
    box.setTextFormat(Qt::PlainText);
    switch (flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // The low four bits choose the buttons and the next four the icon; a kind without a case below
    // gets a single OK.
    unsigned kind = flags & 0xF;
    switch (kind) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    // No escape button is set here: Qt takes the only button in the No role for it, so Escape
    // answers IDNO.
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: break;
    }
    // Closed without a button: what the box's escape answer is.
    if (kind == MB_OKCANCEL || kind == MB_YESNOCANCEL) return IDCANCEL;
    return kind == MB_YESNO ? IDNO : IDOK;
}

// ---- profile -------------------------------------------------------------------------------------

QtProfile::QtProfile()
    : settings_(std::make_unique<QSettings>(QString::fromLatin1(kProfileCompany),
                                            QString::fromLatin1(kProfileApplication))) {}

QtProfile::QtProfile(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
QtProfile::~QtProfile() = default;

std::string QtProfile::GetString(const std::string& section, const std::string& entry, const std::string& def) {
    QVariant v = settings_->value(Key(section, entry));
    // The default stands in for a missing entry only; a stored empty text comes back empty.
    if (!v.isValid()) return def;
    return ToCp1252(v.toString());
}

int QtProfile::GetInt(const std::string& section, const std::string& entry, int def) {
    QVariant v = settings_->value(Key(section, entry));
    if (!v.isValid()) return def;
    bool ok = false;
    // Going through text reads both a number set by WriteInt and one loaded from a file as a
    // string. " 42 " gives 42, while "42x" or a number beyond int gives def.
    int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : def;
}

void QtProfile::WriteString(const std::string& section, const std::string& entry, const std::string& value) {
    settings_->setValue(Key(section, entry), FromCp1252(value));
}

void QtProfile::WriteInt(const std::string& section, const std::string& entry, int value) {
    settings_->setValue(Key(section, entry), value);
}

// ---- clipboard -------------------------------------------------------------------------------------

bool QtClipboard::SetText(const std::string& text) {
    QClipboard* cb = QGuiApplication::clipboard();
    if (!cb) return false;
    cb->setText(FromCp1252(text));
    return true;
}

bool QtClipboard::GetText(std::string& text) {
    QClipboard* cb = QGuiApplication::clipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    // On failure the caller's text stays as it was.
    if (!data || !data->hasText()) return false;
    text = ToCp1252(data->text());
    return true;
}

bool QtClipboard::SetImage(const PixelImage& image) {
    QClipboard* cb = QGuiApplication::clipboard();
    // A picture without a full set of pixels is refused before the clipboard is touched. The cast
    // comes before the multiplication so that the product is formed in size_t and not in int.
    if (!cb || image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height)
        return false;
    QImage q(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            // COLORREF and QRgb order their channels differently, so each pixel is repacked: pure
            // red, 0x000000FF, becomes 0xFFFF0000.
            COLORREF c = image.At(x, y);
            line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    cb->setImage(q);
    return true;
}

void QtClipboard::Empty() {
    if (QClipboard* cb = QGuiApplication::clipboard()) cb->clear();
}

bool QtClipboard::HasContent() {
    QClipboard* cb = QGuiApplication::clipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    // Content in any format counts, including formats GetText turns down.
    return data && !data->formats().isEmpty();
}

// ---- installation ------------------------------------------------------------------------------------

void InstallQtServices() {
    // The services receive plain pointers to these objects; being static, they outlive this call.
    static QtMessageBox box;
    static QtProfile profile;
    static QtClipboard clipboard;
    msgbox::SetBackend(&box);
    services::SetProfile(&profile);
    services::SetClipboard(&clipboard);
    services::SetBeep([](unsigned) { QApplication::beep(); });
    InstallQtTextMeasure();
}

void InstallQtTextMeasure() {
    // Texts measure in the fonts the device contexts draw them with.
    services::SetTextMeasure([](const CFontSpec& font, std::string_view text) {
        const QtDC::ResolvedFont& r = QtDC::ResolveFont(font);
        const QFontMetrics metrics(r.font);
        // The height is the font's cell, whatever the text: ascent 12 and descent 3 give 15, even
        // for an empty string.
        return TextSize{metrics.horizontalAdvance(FromCp1252(text)), r.ascent + r.descent};
    });
}

}  // namespace platform
