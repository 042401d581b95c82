#include "app/app.h"

#include <QApplication>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/toolbar_icons.h"
#include "dialogs/about_dialog.h"
#include "dialogs/component_dialogs.h"
#include "dialogs/file_dialogs.h"
#include "dialogs/grafcet_dialogs.h"
#include "dialogs/io_exchange_dialogs.h"
#include "dialogs/logo_dialogs.h"
#include "dialogs/plc_dialogs.h"
#include "dialogs/pneumatic_dialog.h"
#include "dialogs/text_dialog.h"
#include "editing/command_ids.h"
#include "editing/property_dispatch.h"
#include "model/globals.h"
#include "model/schematic_file.h"
#include "model/view.h"
#include "model/view_lifecycle.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"

CZentorvikApp::CZentorvikApp() = default;

CZentorvikApp::~CZentorvikApp() {
    // The hooks reach the main window, which goes with this object.
    g_fnRequestSplash = nullptr;
    g_fnRunTextDialog = nullptr;
    ClearPropertyDialogHooks();
    SetLifecycleHooks({});
    SetSchematicLoadHooks({});
}

bool CZentorvikApp::InitInstance(const std::vector<std::string>& commandLine) {
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setWindowIcon(icons::AppIcon());
    SurfaceWidget::SetZoomCursor(icons::ZoomCursor());
    platform::InstallQtServices();
    RecentFiles().Load(services::Profile());

    m_pMainWnd = std::make_unique<CMainFrame>();
    CMainFrame* frame = m_pMainWnd.get();

    LifecycleHooks hooks;
    hooks.saveAsDialog = [frame](CZentorvikView& view, std::string& name) {
        return file_dialogs::ChooseSchematicToSave(frame, view.m_strPath, name);
    };
    hooks.closeDocument = [frame](CZentorvikView& view) { frame->CloseDocumentWindow(view); };
    hooks.newDocumentTitle = [frame] { return frame->NextNewDocumentTitle(); };
    hooks.postMainWindowClose = [frame] {
        QMetaObject::invokeMethod(frame, [frame] { frame->close(); }, Qt::QueuedConnection);
    };
    SetLifecycleHooks(std::move(hooks));
    InstallSchematicLoadHooks([frame](CZentorvikView& view, std::string& name) {
        return file_dialogs::ChooseSchematicToOpen(frame, view.m_strPath, name);
    });

    // The application's commands; while a document is open, new document and printer set-up
    // follow the view's rules.
    frame->RegisterCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    frame->RegisterCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    // The Open entry of the menu shown without a document opens a schematic too.
    frame->RegisterCommand(ID_FILE_OPEN_NO_DOCUMENT, [this] { OnFileOpen(); });
    frame->RegisterCommand(ID_FILE_NEW, [frame] { frame->NewDocument(); });
    frame->RegisterCommand(ID_FILE_PRINT_SETUP, [frame] { file_dialogs::PrinterSetup(frame, frame->Printer()); });
    g_fnRunTextDialog = RunTextDialog;
    // The property dialogs that a double click on an element opens.
    InstallComponentDialogs();
    InstallGrafcetDialogs();
    InstallPneumaticDialog();
    InstallPlcDialogs();
    InstallLogoDialog();
    InstallIoExchangeDialogs();
    // The first paint asks for the splash; it opens once that paint has returned.
    g_fnRequestSplash = [frame] {
        QMetaObject::invokeMethod(frame, [frame] { frame->ShowSplash(); }, Qt::QueuedConnection);
    };

    // Shown first, so that the document window is laid out in the frame's real size.
    frame->show();
    if (!commandLine.empty() && !commandLine.front().empty())
        frame->OpenDocumentByPath(WholeFilePath(commandLine.front()));
    else
        frame->NewDocument();
    return true;
}

void CZentorvikApp::OnAppAbout() {
    CAboutDlg dialog(m_pMainWnd.get());
    dialog.exec();
}

void CZentorvikApp::OnFileOpen() {
    g_bFileOpenRequested = 1;
    m_pMainWnd->NewDocument();
}
