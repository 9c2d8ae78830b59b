// SPDX-License-Identifier: MIT
// Reports the client size and every control's rectangle of the dialog
// templates named on the command line, as the Qt layer lays them out.
//
//     control_rects TEMPLATE...
#include "FrameworkTesting.h"
#include "GeometryReport.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int toolkitArgc = 1;
    const std::unique_ptr<QApplication> application = fwtest::createApplication(toolkitArgc, argv);
    for (int arg = 1; arg < argc; ++arg) {
        const int templateId = std::atoi(argv[arg]);
        CDialog dialog(static_cast<UINT>(templateId));
        fwtest::whenModal([&dialog, templateId](CWnd& wnd) {
            const QWidget* client = fwtest::clientOf(&wnd);
            reportDialog(templateId, client->width(), client->height());
            int index = 0;
            for (const fwtest::ControlGeometry& control : fwtest::controlGeometry(&wnd)) {
                const QRect& rect = control.rect;
                reportControl(++index, control.id, control.kind, rect.x(), rect.y(), rect.width(), rect.height());
            }
            dialog.EndDialog(IDOK);
        });
        if (dialog.DoModal() != IDOK)
            return 1;
    }
    return 0;
}
