/*
 * Drives the library dialog, the symbol editor and its number and text inputs through their
 * widgets, and checks the widgets' texts, the global symbol data and the drawn pixels. The library
 * dialog and the two inputs are modal: a handler is registered first, then the call that opens the
 * dialog is made, and the handler has to close it so that the call can return. The editor is only
 * constructed, never run modally, and gets its clicks, keys and mouse events directly. Message
 * boxes go to a local recorder, which must be detached before the test ends.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "dialogs/library_dialog.h"
#include "dialogs/numeric_dialog.h"
#include "dialogs/symbol_editor.h"
#include "dialogs/symbol_text_dialog.h"
#include "platform/file_io.h"
#include "platform/services.h"
#include "qt_test_util.h"

namespace zvt_qt_library_dialog_test {
namespace {

namespace {

// An absent button yields a text that names its id, so a failed comparison tells which control is
// gone and the test can go on.
QString ButtonText(QWidget* dlg, const char* id) {
    auto* b = dlg->findChild<QAbstractButton*>(QString::fromLatin1(id));
    return b ? b->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(id));
}

// Reads the entries from the combo's own list in the order shown. An absent combo gives a
// one-entry placeholder list, which differs from the lists expected below.
QStringList Entries(QWidget* dlg, const char* id) {
    QStringList out;
    auto* combo = dlg->findChild<SimpleComboBox*>(QString::fromLatin1(id));
    if (!combo) return {QStringLiteral("<missing>")};
    for (int i = 0; i < combo->List()->count(); ++i) out << combo->List()->item(i)->text();
    return out;
}

// sendEvent delivers at once, so results can be checked on the next line. `button` is the one that
// caused the event and `buttons` are those held after it: a drag move has NoButton and LeftButton,
// a release LeftButton and NoButton.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(LibraryDialog, OpensOverItsParentWithItsControlsAndCloses) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old = QDir::currentPath();
    // The library files are written and looked up by relative name, so the temporary directory has
    // to be current before they are created and the dialog opens.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Stars separate the names after the header and # ends the data. The eighteen further stars
    // stand for empty names, which must not appear in the list.
    ASSERT_TRUE(WriteFileAtomic("LIBRERIAS.CFG", "Zentorvik*Valv*Motores" + std::string(18, '*') + "#"));
    ASSERT_TRUE(WriteFileAtomic("Valv.lib", "Zentorvik_LIB*Bola*Antirretorno*#"));
    RecordingMessageBox boxes;
    msgbox::SetBackend(&boxes);

    QWidget parent;
    // The handler must be in place before OpenLibraryDialog, which returns only once the dialog is
    // closed. Keeping the result in `wait` holds the handler for that time.
    const auto wait = qttest::OnNextModal<CLibrerias>([&](CLibrerias* dlg) {
        EXPECT_EQ(dlg->parentWidget(), &parent);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Librerías"));
        EXPECT_EQ(ButtonText(dlg, "1008"), QStringLiteral("Nueva Librería"));
        EXPECT_EQ(ButtonText(dlg, "1010"), QStringLiteral("Eliminar Librería"));
        EXPECT_EQ(ButtonText(dlg, "1009"), QStringLiteral("Nuevo símbolo"));
        EXPECT_EQ(ButtonText(dlg, "1011"), QStringLiteral("Borrar símbolo"));
        EXPECT_EQ(ButtonText(dlg, "1012"), QStringLiteral("Editar símbolo"));
        EXPECT_EQ(ButtonText(dlg, "1"), QStringLiteral("确认"));
        EXPECT_EQ(ButtonText(dlg, "2"), QStringLiteral("取消"));
        // The list is sorted, though the file names Valv first, while the edit field below starts
        // with Valv. "Antirretorno" has twelve characters and is cut to ten, "Antirretor", in line
        // with the field's maximum length.
        EXPECT_EQ(Entries(dlg, "1006"), (QStringList{"Motores", "Valv"}));
        EXPECT_EQ(Entries(dlg, "1007"), (QStringList{"Antirretor", "Bola"}));
        auto* library = dlg->findChild<SimpleComboBox*>(QStringLiteral("1006"));
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(library->Edit()->text(), QStringLiteral("Valv"));
        EXPECT_EQ(library->Edit()->maxLength(), 10);
        dlg->findChild<QAbstractButton*>(QStringLiteral("2"))->click();
    });
    OpenLibraryDialog(&parent);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The recorder is a local object and the temporary directory is removed at the end of the
    // scope, so the backend is detached and the old directory made current first. The library
    // table is global and would keep the names just loaded.
    msgbox::SetBackend(nullptr);
    QDir::setCurrent(old);
    ClearLibraryTable();
}

TEST(SymbolEditor, DrawsALineDraggedOnItsSurface) {
    // The editor copies both names into its fields when it is constructed, so they are set first.
    g_strLibraryName = "Motores";
    g_strSymbolName = "Motor";
    CSimbolo dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Editar símbolo"));
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("1030"))->text(), QStringLiteral("Motores"));
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("1029"))->text(), QStringLiteral("Motor"));
    EXPECT_TRUE(dlg.findChild<QRadioButton*>(QStringLiteral("1026"))->isChecked());
    EXPECT_EQ(ButtonText(&dlg, "1013"), QStringLiteral("LINEA"));
    EXPECT_EQ(ButtonText(&dlg, "1027"), QStringLiteral("ON = OFF"));
    EXPECT_EQ(ButtonText(&dlg, "1"), QStringLiteral("Guardar"));

    dlg.findChild<QAbstractButton*>(QStringLiteral("1013"))->click();
    SymbolCanvas* canvas = dlg.Canvas();
    // Dialog positions (110, 60) to (190, 60): units (10, 10) to (90, 10).
    const QPoint from(110 - SymbolCanvas::kSurfaceLeft, 60 - SymbolCanvas::kSurfaceTop);
    // The events go straight to the canvas, so the surface offset is taken off the dialog
    // position. Units start at dialog position (100, 50): 190 - 100 = 90 and 60 - 50 = 10, the
    // "90, 10" expected in field 1024.
    const QPoint to(190 - SymbolCanvas::kSurfaceLeft, 60 - SymbolCanvas::kSurfaceTop);
    SendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("1024"))->text(), QStringLiteral("90, 10"));
    // The mask drops the alpha byte, so only the colour is compared. During the drag this pixel
    // beside the pointer is not white; after the release it must be white again.
    EXPECT_NE(canvas->Image().pixel(to.x() - 1, to.y() - 1) & 0xFFFFFF, 0xFFFFFFu);  // pointer marker
    SendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    // The table is indexed by property first and by element second. The release stored the line as
    // element 0, and the counters read "1, 0", OFF elements before ON elements.
    EXPECT_EQ(g_nSymPrim[SYM_KIND][0], SYM_LINE);
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("1031"))->text(), QStringLiteral("1, 0"));
    // The repainted surface shows the line in blue and no inverted marks.
    const QImage& im = canvas->Image();
    // The line is 80 pixels long, so 40 to the right of its start is its middle. The last check
    // looks 15 pixels below the line, where the surface must have stayed white.
    EXPECT_EQ(im.pixel(from.x() + 40, from.y()) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(im.pixel(to.x() - 1, to.y() - 1) & 0xFFFFFF, 0xFFFFFFu);  // where the marker was
    EXPECT_EQ(im.pixel(from.x() + 45, from.y() + 15) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(SymbolEditor, InputDialogsOnEqualsOffAndFieldRanges) {
    RecordingMessageBox boxes;
    msgbox::SetBackend(&boxes);
    CSimbolo dlg;
    auto click = [&](const char* id) { dlg.findChild<QAbstractButton*>(QString::fromLatin1(id))->click(); };

    // The number input opens with "垂直", the text input with "水平"; OK hands over text and direction.
    QString numberChecked, textChecked;
    {
        // Each handler lives in its own block, so it is gone before the next one is registered.
        // Its findings go out through captured strings and are checked after the dialog has
        // closed.
        const auto wait = qttest::OnNextModal<CNumerico>([&](CNumerico* w) {
            numberChecked = w->findChild<QRadioButton*>(QStringLiteral("1036"))->isChecked() ? "v" : "h";
            w->findChild<QLineEdit*>(QStringLiteral("1038"))->setText(QStringLiteral("13"));
            w->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
        });
        click("1018");
    }
    EXPECT_EQ(numberChecked, QStringLiteral("v"));
    EXPECT_EQ(dlg.Editor().m_nTool, SYM_NUMBER);
    EXPECT_EQ(g_strSymNumberInput, "13");
    EXPECT_EQ(g_bSymNumberVertical, 1);
    {
        const auto wait = qttest::OnNextModal<CSim_Texto>([&](CSim_Texto* w) {
            textChecked = w->findChild<QRadioButton*>(QStringLiteral("1037"))->isChecked() ? "h" : "v";
            // The text input opens as horizontal, so this click is what makes g_bSymTextVertical
            // 1. The number input is left at its vertical default.
            w->findChild<QAbstractButton*>(QStringLiteral("1036"))->click();
            w->findChild<QLineEdit*>(QStringLiteral("1040"))->setText(QStringLiteral("ABC"));
            w->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
        });
        click("1019");
    }
    EXPECT_EQ(textChecked, QStringLiteral("h"));
    EXPECT_EQ(dlg.Editor().m_nTool, SYM_TEXT);
    EXPECT_EQ(g_strSymTextInput, "ABC");
    EXPECT_EQ(g_bSymTextVertical, 1);
    // The text tool is still selected from the step before. Without this reset the check after the
    // cancelled input could not tell that Cancel chooses no tool.
    dlg.Editor().m_nTool = 0;
    {
        const auto wait = qttest::OnNextModal<CNumerico>(
            [](CNumerico* w) { w->findChild<QAbstractButton*>(QStringLiteral("2"))->click(); });
        click("1018");  // cancelled: no tool
    }
    EXPECT_EQ(dlg.Editor().m_nTool, 0);

    // One OFF line, then "ON = OFF": No leaves the ON symbol empty, Yes copies it.
    click("1013");
    // These handlers belong to the dialog and take dialog positions, so here the surface offset is
    // not subtracted.
    dlg.OnLButtonDown({110, 60});
    dlg.OnMouseMove({150, 60}, true);
    dlg.OnLButtonUp({150, 60});
    auto* counters = dlg.findChild<QLineEdit*>(QStringLiteral("1031"));
    // The answers are used in order: the first question gets No and the second Yes.
    boxes.Script({IDNO, IDYES});
    click("1027");
    EXPECT_EQ(dlg.Editor().m_nTool, 0);
    // The ON symbol's elements start at index 100 and the OFF symbol's at 0. After No entry 100
    // stays empty; after Yes it holds a copy of the line from entry 0.
    EXPECT_EQ(g_nSymPrim[SYM_KIND][100], 0);
    EXPECT_EQ(counters->text(), QStringLiteral("1, 0"));
    click("1027");
    EXPECT_EQ(g_nSymPrim[SYM_KIND][100], SYM_LINE);
    EXPECT_EQ(counters->text(), QStringLiteral("1, 1"));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Igualar el s\xED" "mbolo ON al s\xED" "mbolo OFF");
    EXPECT_EQ(boxes.Boxes()[0].flags, unsigned(MB_YESNO | MB_ICONSTOP));

    // A zoom typed outside 1..5 is refused with the range message and set to the nearer limit.
    boxes.Clear();
    auto* zoom = dlg.findChild<QLineEdit*>(QStringLiteral("1014"));
    // With the old text selected, the 9 replaces it and does not become a second digit. The field
    // is checked as the key arrives, without OK, and 9 is brought down to 5.
    zoom->selectAll();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
    QApplication::sendEvent(zoom, &key);
    EXPECT_EQ(dlg.Editor().m_nZoom, 5);
    EXPECT_EQ(zoom->text(), QStringLiteral("5"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Escriba un entero entre 1 y 5.");
    // The up-down controls step the size by ten units.
    dlg.findChild<UpDownControl*>(QStringLiteral("1012"))->Step(-1);
    // One step down is ten units, so the width goes from 100 to 90, and both the editor's value
    // and the field must follow.
    EXPECT_EQ(dlg.Editor().m_nWidth, 90);
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("1010"))->text(), QStringLiteral("90"));
    msgbox::SetBackend(nullptr);
}

}  // namespace
}  // namespace zvt_qt_library_dialog_test
