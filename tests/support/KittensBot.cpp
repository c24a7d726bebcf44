/*
 * Feeds kittens by tapping their heads in the yard view. feed() does the main work: it waits for a
 * cookie, answering the guide meanwhile, pauses, waits until the wanted kitten is apart from the
 * others, may slip once, then taps and checks that the kitten's score changed. Kittens are fetched
 * anew around each wait, since game time passes there and their heads may have moved.
 */
#include "support/KittensBot.h"

#include <QLineF>

#include "engine/World.h"
#include "engine/space/WorldView.h"
#include "games/walking/kittens/GatinhosControl.h"
#include "games/walking/kittens/GatinhosManager.h"
#include "support/OlderPlayer.h"
#include "support/driver/Driver.h"

namespace solvira {
namespace {

constexpr double kPatienceSeconds = 30;
/// A tap's reach, and what a kitten walks while the finger comes down.
constexpr double kClearance = 2.4;

GatinhosManager& kittensManager() {
    if (auto* manager = world().find<GatinhosManager>()) return *manager;
    throw DriverError("the kittens game is not on stage");
}

// Distances are measured between head() values before toView(), so kClearance is in the yard's own
// units, unlike kFarFromAHead in tapGrass(). Heads exactly 2.4 apart count as clear.
bool standsClear(int index) {
    const std::vector<GatinhosControl*> kittens = GatinhosControl::all();
    const GatinhosControl* wanted = kittens.at(index);
    return std::ranges::none_of(kittens, [&](const GatinhosControl* other) {
        return other != wanted && QLineF(other->head(), wanted->head()).length() < kClearance;
    });
}

}  // namespace

void KittensBot::feedAll() {
    for (int kitten = 0; kitten < std::ssize(GatinhosControl::all()); ++kitten) {
        if (!GatinhosControl::all()[kitten]->gatoAlimentado()) feed(kitten);
    }
}

void KittensBot::overfeed() {
    // The index goes 0, 1, 0, 1 until no cookie is left, so the yard needs at least two kittens.
    // With no cookies at the start nothing is tapped.
    for (int kitten = 0; kittensManager().quantidadeComida > 0; kitten = 1 - kitten) feed(kitten);
}

void KittensBot::feed(int kitten) {
    awaitCookie();
    driver_.wait(thinking_);
    if (!driver_.waitUntil([&] { return standsClear(kitten); }, kPatienceSeconds))
        throw DriverError("the kitten never stood clear of the others");

    // Without slips the counter is not touched. After a slip the bot thinks again, and kittens can
    // move meanwhile, so the clearance has to be awaited a second time.
    if (slips_ && slips_->next()) {
        tapGrass();
        driver_.wait(thinking_);
        if (!driver_.waitUntil([&] { return standsClear(kitten); }, kPatienceSeconds))
            throw DriverError("the kitten never stood clear of the others");
    }
    // Read right before the tap, so that the comparison afterwards covers this tap alone.
    const int eaten = GatinhosControl::all()[kitten]->pontuacao;
    tapHead(kitten);
    if (GatinhosControl::all()[kitten]->pontuacao == eaten) throw DriverError("the tap did not feed the kitten");
}

void KittensBot::tapHead(int kitten) {
    const auto* yard = qobject_cast<WorldView*>(driver_.find("yard"));
    // toView() gives a point relative to the yard, while the tap takes one in the same coordinates
    // as areaOf(), hence the added corner.
    driver_.tap(driver_.areaOf("yard").topLeft() + yard->toView(GatinhosControl::all().at(kitten)->head()));
}

void KittensBot::tapGrass() {
    constexpr double kFarFromAHead = 300;
    const auto* yard = qobject_cast<WorldView*>(driver_.find("yard"));
    const QRectF area = driver_.areaOf("yard");
    // Tries the middle first, then spots to either side, all at half height: in a yard 1000 wide,
    // x is 500, 200, 800, 350 and 650 from its left edge. The first spot at least kFarFromAHead
    // from every head is used.
    for (const double share : {0.5, 0.2, 0.8, 0.35, 0.65}) {
        const QPointF spot = area.topLeft() + QPointF(area.width() * share, area.height() * 0.5);
        const bool clear = std::ranges::none_of(GatinhosControl::all(), [&](const GatinhosControl* kitten) {
            return QLineF(area.topLeft() + yard->toView(kitten->head()), spot).length() < kFarFromAHead;
        });
        if (!clear) continue;
        // The count taken before the tap proves that the slip cost no cookie.
        const int cookies = kittensManager().quantidadeComida;
        driver_.tap(spot);
        if (kittensManager().quantidadeComida != cookies) throw DriverError("a tap on the grass threw a cookie");
        return;
    }
}

void KittensBot::awaitCookie() {
    const GatinhosManager& manager = kittensManager();
    while (!manager.canThrow()) {
        if (!driver_.waitUntil([&] { return manager.canThrow() || manager.flowchart->waitsForTap; }))
            throw DriverError("no cookie came to hand");
        // The wait ends for a cookie or for the guide. If the guide is not waiting it was the
        // cookie; otherwise the line is answered and the loop looks for the cookie again.
        if (!manager.flowchart->waitsForTap) return;
        driver_.wait(thinking_);
        driver_.tap("SayDialogButton");
    }
}

}  // namespace solvira
