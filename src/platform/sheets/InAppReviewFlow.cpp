/*
 * Offers the store address on a sheet and reports the end of the review when that sheet closes,
 * whether or not a page opened.
 */
#include "platform/sheets/InAppReviewFlow.h"

#include "engine/App.h"
#include "platform/Links.h"
#include "platform/Reply.h"
#include "platform/Settings.h"

namespace solvira {

void ReviewSheet::openPage() {
    if (!isOpen()) return;
    // A failed attempt leaves the sheet open, so pressing again tries once more.
    failed = !service<Links>().open(address);
    if (!failed) close();
}

void InAppReviewFlow::launch(QObject* context, std::function<void()> finished) {
    auto sheet = std::make_unique<ReviewSheet>();
    sheet->address = service<Settings>().text("links.store");
    QObject::connect(sheet.get(), &Sheet::closed,
                     [reply = Reply<>(context, std::move(finished))]() mutable { reply(); });
    service<SheetHost>().present(std::move(sheet));
}

}  // namespace solvira
