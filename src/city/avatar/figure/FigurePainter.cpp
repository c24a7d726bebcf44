#include "city/avatar/figure/FigurePainter.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "engine/App.h"

namespace solvira {
namespace {

/// The colours that stand for a tint in the drawings, and what the outfit puts in their place.
QHash<QString, QColor> tintsOf(const Outfit& outfit) {
    const auto warmShade = [&](float value) {
        return QColor::fromHsvF(std::max(0.0F, outfit.skin.hsvHueF() - 0.006F),
                                std::min(1.0F, outfit.skin.hsvSaturationF() + (1 - value) * 0.7F),
                                outfit.skin.valueF() * value);
    };
    const bool paleHair = outfit.hair.basic.lightness() > 200;
    return {{"#F4CBA8", outfit.skin},
            {"#E2AF88", warmShade(0.9F)},
            {"#B9805B", warmShade(0.66F)},
            {"#F0A98E", outfit.cheek},
            {"#B9B4AE", outfit.hair.basic},
            {"#DAD6D1", outfit.hair.highlight},
            {"#97918B", outfit.hair.shadow},
            {"#7D7772", paleHair ? outfit.hair.shadow.darker(112) : outfit.hair.shadow},
            {"#B8B3AD", outfit.beard.basic},
            {"#D9D5D0", outfit.beard.highlight},
            {"#96908A", outfit.beard.shadow},
            {"#A283CE", outfit.headwear},
            {"#8465B2", outfit.headwear.darker(130)}};
}

QString tinted(QString svg, const QHash<QString, QColor>& tints) {
    // Lower case, so that a tint is never mistaken for the next stand-in.
    for (const auto& [standIn, tint] : tints.asKeyValueRange()) svg.replace(standIn, tint.name());
    return svg;
}

QHash<QString, QPicture> recordLayers(const QString& svg) {
    static const QRegularExpression layerName(R"re(<g id="([^"]+)")re");
    QSvgRenderer renderer(svg.toUtf8());
    QHash<QString, QPicture> layers;
    for (const QRegularExpressionMatch& match : layerName.globalMatch(svg)) {
        const QString name = match.captured(1);
        QPainter recorder(&layers[name]);
        // Drawn by name, a group ignores its parent's transform, which only lays out the sheet for an editor.
        renderer.render(&recorder, name, renderer.boundsOnElement(name));
    }
    return layers;
}

/// Drawings recorded in their tints, by file and tints: every scene with a figure would otherwise read and record the
/// same ones again. Kept few, as an outfit being tried on makes new ones.
constexpr qsizetype kRecordedDrawingsKept = 32;
Static<QHash<QString, QHash<QString, QPicture>>> recordedDrawings;

QString recordingKey(const QString& file, const QHash<QString, QColor>& tints) {
    QString key = file;
    for (const auto& [standIn, tint] : tints.asKeyValueRange()) key += u' ' + standIn + tint.name(QColor::HexArgb);
    return key;
}

QString prefixOf(FigureView view) {
    if (view == FigureView::Front) return {};
    return view == FigureView::Side ? "side-" : "back-";
}

}  // namespace

FigurePainter::FigurePainter(const Outfit& outfit, const QString& artFolder) {
    const QHash<QString, QColor> tints = tintsOf(outfit);
    QHash<QString, Drawing>& recorded = *recordedDrawings;
    for (const QString& name : outfit.drawings) {
        QFile file(artFolder + '/' + name + ".svg");
        const QString key = recordingKey(file.fileName(), tints);
        if (const auto kept = recorded.constFind(key); kept != recorded.cend()) {
            drawings_.push_back(*kept);
        } else if (file.open(QIODevice::ReadOnly)) {
            if (recorded.size() >= kRecordedDrawingsKept) recorded.clear();
            drawings_.push_back(recorded[key] = recordLayers(tinted(QString::fromUtf8(file.readAll()), tints)));
        } else {
            qWarning() << "Cannot read the avatar drawing" << file.fileName();
        }
    }
}

void FigurePainter::paint(QPainter& painter, const std::vector<PlacedLayer>& layers, FigureView view) const {
    const QString prefix = prefixOf(view);
    for (const PlacedLayer& layer : layers) {
        const QString forView = prefix + layer.name;
        for (const Drawing& drawing : drawings_) {
            auto picture = drawing.constFind(forView);
            if (picture == drawing.cend()) picture = drawing.constFind(layer.name);
            if (picture == drawing.cend()) continue;
            painter.save();
            painter.setTransform(layer.transform, true);
            painter.drawPicture(0, 0, *picture);
            painter.restore();
        }
    }
}

}  // namespace solvira
