/*
 * Pairs each sheet with a view made from the QML file it names, on an overlay created at the first
 * request.
 */
#include "app/sheets/StageSheets.h"

#include "engine/App.h"
#include "engine/stage/Stage.h"

namespace solvira {

void StageSheets::present(std::unique_ptr<Sheet> sheet) {
    Stage& stage = service<Stage>();
    if (!layer_) layer_ = stage.addOverlay("App/SheetLayer.qml");
    std::unique_ptr<QQuickItem> made =
        stage.create("App/" + sheet->view() + ".qml", {{"sheet", QVariant::fromValue(sheet.get())}});
    // Without a view nobody could answer the sheet, so it is closed at once.
    if (!made || !layer_) return sheet->close();

    QQuickItem* view = made.release();
    view->setParent(layer_);
    view->setParentItem(layer_);
    QObject::connect(sheet.get(), &Sheet::closed, view, [view] {
        view->setVisible(false);
        view->deleteLater();
    });
    // From here the view owns the sheet, and deleting the view after closing deletes both.
    sheet.release()->setParent(view);
}

}  // namespace solvira
