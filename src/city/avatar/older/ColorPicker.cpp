/*
 * Runs the ring as coroutines: opening adds a button each popTime, and a pick reports its colour
 * at once, then takes the buttons away. Both routines edit the shown list, so opening and picking
 * first stop whichever is running.
 */
#include "city/avatar/older/ColorPicker.h"

namespace solvira {
namespace {

/// A tenth of the way toward opaque black.
QColor highlightOf(const QColor& color) {
    // White at half opacity becomes 0.9 in each channel, and its alpha 1 - 0.5 * 0.9 = 0.55.
    constexpr float kKept = 0.9F;
    return QColor::fromRgbF(color.redF() * kKept, color.greenF() * kKept, color.blueF() * kKept,
                            1 - (1 - color.alphaF()) * kKept);
}

}  // namespace

void ColorPicker::setColors(const BodyPartColorInfo& colors) {
    QVariantList list;
    for (int i = 0; i < colors.count(); ++i) {
        list.append(QVariantMap{{"normalColor", colors.colors[i]},
                                {"highlightedColor", highlightOf(colors.colors[i])},
                                {"phrase", colors.phrases[i]}});
    }
    options = list;
}

void ColorPicker::openColors(QPointF at) {
    stopAllRoutines();
    shown = QList<bool>();
    position = at;
    closing = false;
    open = true;
    startRoutine(createColors());
}

void ColorPicker::onColorSelect(int index) {
    // A button that has not appeared yet, or an index outside the list, reads as false and is
    // ignored.
    if (closing || !shown->value(index)) return;
    // The ring may be incomplete: only the buttons that are there get removed.
    stopAllRoutines();
    closing = true;
    selectedColor = options->at(index).toMap().value("normalColor").value<QColor>();
    onSelectColor(*selectedColor);
    startRoutine(removeColors(index));
}

Routine ColorPicker::createColors() {
    while (shown->size() < options->size()) {
        shown = *shown + QList<bool>{true};
        co_await seconds(popTime);
    }
}

Routine ColorPicker::removeColors(int startRemoval) {
    const qsizetype count = shown->size();
    for (qsizetype step = 1; step < count; ++step) {
        // With five buttons and 3 picked, 4, 0, 1 and 2 go in turn; 3 goes when the list is
        // cleared below.
        shown.edit([&](QList<bool>& buttons) { buttons[(startRemoval + step) % count] = false; });
        co_await seconds(popTime);
    }
    shown = QList<bool>();
    open = false;
}

}  // namespace solvira
