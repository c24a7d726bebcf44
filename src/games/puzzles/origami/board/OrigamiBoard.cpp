/*
 * Runs the cycle of the figures between `occupants_` and `spare_`. A refill alarm puts spare
 * figures into empty top slots, updates let them sink one slot at a time, and collected ones
 * vanish after a delay and become spare again, which sets the next refill. When the last spare is
 * placed the board is full and is searched for a chain; if there is none, the bottom row is taken
 * out so that new figures can come. `pauseConectGm` holds chains back while the board settles.
 */
#include "games/puzzles/origami/board/OrigamiBoard.h"

#include <algorithm>
#include <numeric>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/Time.h"
#include "games/puzzles/origami/OrigamiSounds.h"

namespace solvira {
namespace {

constexpr double kRefillSeconds = 0.25;
constexpr double kCoolDownSeconds = 1;
constexpr double kSettlingSeconds = 1.3;
constexpr double kVanishSeconds = 0.7;
constexpr double kNoticeSecondsPerFigure = 0.3;
/// The share of a cell's side that answers the finger; the rest forgives a finger that cuts a corner.
constexpr double kTouchShare = 0.86;
/// Frame times are sums of reals; a beat that is due now is not put off to the next.
constexpr double kBeatTolerance = 1e-9;

}  // namespace

void OrigamiBoard::setUp(const OrigamiLevel& level) {
    targets_ = {level.altura};
    cores_ = level.cores;
    SorteioCoreForma(level.formas);

    occupants_.assign(targets_.count(), nullptr);
    QVariantList made;
    while (made.size() < targets_.count()) made.append(QVariant::fromValue(spare_.emplace_back(new Origami(this))));
    altura = level.altura;
    figures = made;
    refillsSince_ = service<Time>().now();
    keepRefilling();
}

void OrigamiBoard::keepRefilling() {
    // One alarm at a time, and none while every figure is in a slot.
    if (refill_.isRunning() || spare_.empty()) return;
    const double now = service<Time>().now();
    // The next beat, counted from the start of the level: 0.6 seconds in, 2.4 beats round up to 3,
    // so the alarm rings at 0.75, in 0.15 seconds.
    const double beats = std::max(0.0, std::ceil((now - refillsSince_) / kRefillSeconds - kBeatTolerance));
    refill_ = invokeAfter(refillsSince_ + beats * kRefillSeconds - now, [this] { PosicaoLivre(); });
}

bool OrigamiBoard::needsFrames() const {
    if (noticeSeconds_ > 0) return true;
    // A collected figure has `pauseConect` set as well but stays where it is, so it needs no
    // frames.
    return !pause && std::ranges::any_of(occupants_, [](const Origami* figure) {
        return figure && !figure->collected && figure->pauseConect;
    });
}

void OrigamiBoard::SorteioCoreForma(int formas) {
    formasSorteadas.resize(table<DificuldadeOrigami>().origamisSprites.size());
    std::iota(formasSorteadas.begin(), formasSorteadas.end(), 0);
    service<Random>().shuffle(formasSorteadas);
    // Cutting a shuffled list leaves different shapes. `formas` must not exceed the number in the
    // table, or the list would be padded with shape 0.
    formasSorteadas.resize(formas);
}

BoardLayout OrigamiBoard::layout() const {
    BoardLayout board{targets_, {}};
    for (const Origami* figure : occupants_)
        board.papers.push_back(figure ? std::optional(figure->paper) : std::nullopt);
    return board;
}

int OrigamiBoard::figureCount() const {
    return static_cast<int>(occupants_.size() - spare_.size());
}

int OrigamiBoard::touchedSlot(QPointF point) const {
    // Half the touchable size, measured from the centre: about 0.55 units to each side and 0.47 up
    // and down.
    const QSizeF reach = cell() * kTouchShare / 2;
    for (const Origami* figure : occupants_) {
        if (!figure || figure->pauseConect) continue;
        const QPointF away = point - *figure->position;
        if (std::abs(away.x()) <= reach.width() && std::abs(away.y()) <= reach.height()) return figure->slot;
    }
    return 0;
}

void OrigamiBoard::PosicaoLivre() {
    if (pause) return;
    for (int column = 0; column < TargetsMovimentos::kColumns; ++column) {
        const int top = targets_.slotAt(column, 0);
        if (!figureAt(top)) CriarNovoOrigami(top);
    }
}

bool OrigamiBoard::topIsEmpty() const {
    for (int column = 0; column < TargetsMovimentos::kColumns; ++column) {
        if (!figureAt(targets_.slotAt(column, 0))) return true;
    }
    return false;
}

void OrigamiBoard::CriarNovoOrigami(int slot) {
    Random& random = service<Random>();
    const int shape = random.pick(formasSorteadas);
    // The colour comes from the list of the chosen shape, and `cores_` limits how far into that
    // list the draw reaches.
    const int colour = table<DificuldadeOrigami>().origamisSprites[shape].seguenciaColors[random.range(0, cores_)];

    Origami* figure = occupants_[slot - 1] = spare_.back();
    spare_.pop_back();
    figure->fold({shape, colour}, slot, targets_.positionOf(slot));
    // No spare left means that every slot is taken, which makes this the moment to look for a
    // chain.
    if (spare_.empty()) ReorganizaOrigami();
}

void OrigamiBoard::ReorganizaOrigami() {
    origamisConexao_ = VerificaConexao(layout());
    if (!origamisConexao_.empty()) return;

    logInfo("Reorganizando Origamis");
    OrigamiSounds::play(OrigamiSounds::Reshuffle);
    // The figure that was just folded still counts as moving, so this blocks chains at once.
    PauseConect();
    for (int column = 0; column < TargetsMovimentos::kColumns; ++column) {
        // Each column loses its lowest figure and sinks by one row. The three refills fill the
        // board again, which brings the next search.
        remove(targets_.slotAt(column, targets_.altura - 1));
        // Three columns add up to a notice of 0.9 seconds.
        noticeSeconds_ += kNoticeSecondsPerFigure;
    }
}

void OrigamiBoard::onUpdate(double delta) {
    noticeSeconds_ = std::max(0.0, noticeSeconds_ - delta);
    reorganizando = noticeSeconds_ > 0;
    if (pause) return;
    if (topIsEmpty()) keepRefilling();

    // From the bottom up, so that a stack falls as one.
    for (int slot = static_cast<int>(occupants_.size()); slot >= 1; --slot) {
        Origami* figure = figureAt(slot);
        if (figure && !figure->collected) descerOrigami(*figure, delta);
    }
}

void OrigamiBoard::descerOrigami(Origami& figure, double delta) {
    const int slot = figure.slot;
    const QPointF place = targets_.positionOf(slot);
    // The first row of an empty board does not keep the player waiting.
    if (figureCount() == TargetsMovimentos::kColumns) figure.position = place;

    const bool arrived = figure.AnimacaoDescer(place, delta);
    // A figure that is vanishing below still fills its slot and holds up the stack.
    const bool lugarOcupado = targets_.isBottom(slot) || figureAt(slot + 1);
    figure.pauseConect = !arrived || !lugarOcupado;
    if (arrived && !lugarOcupado) {
        // The slot below is empty, so the swap passes the gap upwards until it reaches the top and
        // asks for a refill. The position is left alone: the next update moves the figure towards
        // its new slot.
        std::swap(occupants_[slot - 1], occupants_[slot]);
        figure.slot = slot + 1;
        figure.chained = false;
    }
}

void OrigamiBoard::collectChain(const std::vector<int>& chain) {
    delayClick = false;
    invokeAfter(kCoolDownSeconds, [this] { delayClick = true; });
    for (const int slot : chain) DestroyOrigami(slot);
}

void OrigamiBoard::collectRow(int row) {
    for (int column = 0; column < TargetsMovimentos::kColumns; ++column) DestroyOrigami(targets_.slotAt(column, row));
}

void OrigamiBoard::DestroyOrigami(int slot) {
    Origami* figure = figureAt(slot);
    // Keeps a figure from being counted and removed twice, as when a row is cut through a chain
    // that is already bursting.
    if (!figure || figure->collected) return;
    figure->collected = true;
    figure->pauseConect = true;
    PauseConect();
    figureCollected();
    invokeAfter(kVanishSeconds, [this, figure] { remove(figure->slot); });
}

void OrigamiBoard::remove(int slot) {
    Origami* figure = figureAt(slot);
    if (!figure) return;
    occupants_[slot - 1] = nullptr;
    spare_.push_back(figure);
    figure->leave();
    // While paused no alarm is set; `Unpause` makes up for it.
    if (!pause) keepRefilling();
}

void OrigamiBoard::PauseConect() {
    // An empty slot counts as motion: its figure is on the way.
    pauseConectGm =
        std::ranges::any_of(occupants_, [](const Origami* figure) { return !figure || figure->pauseConect; });
    // A newer check replaces the waiting one, so the 1.3 seconds count from the latest change. The
    // check repeats until nothing moves.
    settlingCheck_.stop();
    if (pauseConectGm) settlingCheck_ = invokeAfter(kSettlingSeconds, [this] { PauseConect(); });
}

}  // namespace solvira
