// The commands of the active document's view: edit, drawing, mode, zoom, rotate and mirror,
// the palette, colours and line sizes, and the view's file commands that open dialogs. Their
// states follow the view's rules (editing/command_state.h).
#include <QColorDialog>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "dialogs/library_dialog.h"
#include "dialogs/picture_import.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/title_block_dialog.h"
#include "editing/command_ids.h"
#include "editing/tool_commands.h"
#include "model/view.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/surface_widget.h"

namespace {

using Member = void (CZentorvikView::*)();

struct ViewMember {
    int id;
    Member member;
};

const ViewMember kViewMembers[] = {
    {ID_EDIT_UNDO, &CZentorvikView::OnEditUndo},
    {ID_EDIT_REDO, &CZentorvikView::OnEditRedo},
    {ID_EDIT_CUT, &CZentorvikView::OnEditCut},
    {ID_EDIT_COPY, &CZentorvikView::OnEditCopy},
    {ID_EDIT_PASTE, &CZentorvikView::OnEditPaste},
    {ID_EDIT_SELECT_ALL_ELEMENTS, &CZentorvikView::OnEditSelectAllElements},
    {ID_DRAW_REDRAW, &CZentorvikView::OnDrawRedraw},
    {ID_DRAW_LINE, &CZentorvikView::OnDrawLine},
    {ID_DRAW_RECTANGLE, &CZentorvikView::OnDrawRectangle},
    {ID_DRAW_ELLIPSE, &CZentorvikView::OnDrawEllipse},
    {ID_DRAW_FILLED_RECTANGLE, &CZentorvikView::OnDrawFilledRectangle},
    {ID_DRAW_FILLED_ELLIPSE, &CZentorvikView::OnDrawFilledEllipse},
    {ID_DRAW_FILL, &CZentorvikView::OnDrawFill},
    {ID_DRAW_PICK_COLOUR, &CZentorvikView::OnDrawPickColour},
    {ID_DRAW_TEXT, &CZentorvikView::OnDrawText},
    {ID_MODE_SIMULATE, &CZentorvikView::OnModeSimulate},
    {ID_MODE_STOP, &CZentorvikView::OnModeStop},
    {ID_MODE_PAUSE, &CZentorvikView::OnModePause},
    {ID_MODE_STEP, &CZentorvikView::OnModeStep},
    {ID_MODE_SIMULATE_FILE, &CZentorvikView::OnModeSimulateFile},
    {ID_MODE_SIMULATE_ALL_FILES, &CZentorvikView::OnModeSimulateAllFiles},
    {ID_VIEW_ZOOM_PREVIOUS, &CZentorvikView::OnViewZoomPrevious},
    {ID_VIEW_ZOOM_NORMAL, &CZentorvikView::OnViewZoomNormal},
    {ID_VIEW_ZOOM_IN, &CZentorvikView::OnViewZoomIn},
    {ID_VIEW_ZOOM_OUT, &CZentorvikView::OnViewZoomOut},
    {ID_VIEW_ZOOM_WINDOW, &CZentorvikView::OnViewZoomWindow},
    {ID_VIEW_ZOOM_ALL, &CZentorvikView::OnViewZoomAll},
    {ID_VIEW_GRID, &CZentorvikView::OnViewGrid},
    {ID_ROTATE_LEFT, &CZentorvikView::OnRotateLeft},
    {ID_ROTATE_RIGHT, &CZentorvikView::OnRotateRight},
    {ID_MIRROR_HORIZONTAL, &CZentorvikView::OnMirrorHorizontal},
    {ID_MIRROR_VERTICAL, &CZentorvikView::OnMirrorVertical},
};

}  // namespace

void CMainFrame::RegisterViewCommands() {
    for (const ViewMember& m : kViewMembers) {
        const Member member = m.member;
        RegisterViewCommand(m.id, [member](CChildFrame& c) { (c.View().*member)(); });
    }

    // The library command ends the tool like the redraw command, then opens the library.
    RegisterViewCommand(ID_DRAW_LIBRARY, [this](CChildFrame& c) {
        c.View().OnDrawLibrary();
        OpenLibraryDialog(this);
    });
    RegisterViewCommand(ID_EDIT_TITLE_BLOCK, [this](CChildFrame& c) { OnEditTitleBlock(c.View(), this); });
    RegisterViewCommand(ID_FILE_SETTINGS, [this](CChildFrame& c) { OnFileSettings(c.View(), this); });
    RegisterViewCommand(ID_FILE_IMPORT_IMAGE, [this](CChildFrame& c) {
        std::string path, name;
        if (picture_dialogs::ChooseBitmapFile(this, path, name)) c.View().ImportPictureFile(path, name);
    });
    RegisterViewCommand(ID_FILE_EXPORT_IMAGE, [this](CChildFrame& c) {
        // What the window shows at this moment.
        const PixelImage shown = picture_dialogs::PixelsOf(c.Surface()->Surface());
        std::string path;
        if (picture_dialogs::ChooseExportFile(this, path)) c.View().ExportSheetImage(path, shown);
    });

    for (const PaletteCommand& p : PaletteCommands()) {
        const int id = p.id;
        RegisterViewCommand(id, [id](CChildFrame& c) { RunPaletteCommand(c.View(), id); });
    }
    for (int id = ID_COLOUR_BLACK; id <= ID_COLOUR_AQUA; ++id)
        RegisterViewCommand(id, [id](CChildFrame& c) { RunColourCommand(c.View(), id); });
    RegisterViewCommand(ID_COLOUR_CHOOSE, [](CChildFrame& c) {
        RunColourChoose(c.View(), [](COLORREF& colour) {
            // The system colour dialog, starting from the current colour, with no owner.
            const QColor chosen = QColorDialog::getColor(QtDC::ToQColor(colour), nullptr);
            if (!chosen.isValid()) return false;
            colour = RGB(chosen.red(), chosen.green(), chosen.blue());
            return true;
        });
    });
    for (int id = ID_LINE_SIZE_1; id <= ID_LINE_SIZE_4; ++id)
        RegisterViewCommand(id, [id](CChildFrame&) { RunLineSizeCommand(id); });
}
