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

FigurePainter::Drawing readDrawing(const QString& svg) {
    static const QRegularExpression layerName(R"re(<g id="([^"]+)")re");
    FigurePainter::Drawing drawing{.svg = svg.toUtf8()};
    for (const QRegularExpressionMatch& match : layerName.globalMatch(svg)) drawing.names.insert(match.captured(1));
    return drawing;
}

/// The prefix of the view that a layer belongs to.
QStringView viewOfLayer(QStringView name) {
    for (const QStringView prefix : {u"side-", u"back-"}) {
        if (name.startsWith(prefix)) return prefix;
    }
    return {};
}

/// Records the layers of one view that are not yet recorded, so that a drawing is read once for each view shown.
void recordView(QSvgRenderer& renderer, FigurePainter::Drawing& drawing, QStringView view) {
    for (const QString& name : drawing.names) {
        if (viewOfLayer(name) != view || drawing.recorded.contains(name)) continue;
        const QRectF bounds = renderer.boundsOnElement(name);
        FigurePainter::Layer& layer = drawing.recorded[name];
        QPainter recorder(&layer.picture);
        // Drawn by name, a group ignores its parent's transform, which only lays out the sheet for an editor.
        renderer.render(&recorder, name, bounds);
        recorder.end();
        layer.bounds = bounds.united(layer.picture.boundingRect());
    }
}

/// Where a recording reaches on the device, with room for the smoothing of its edges.
bool reachesDevice(const QPainter& painter, const QRectF& bounds) {
    constexpr double kEdge = 4;
    const QPaintDevice* device = painter.device();
    if (!device) return true;
    const QRectF reach = painter.combinedTransform().mapRect(bounds).adjusted(-kEdge, -kEdge, kEdge, kEdge);
    return reach.intersects(QRectF(0, 0, device->width(), device->height()));
}

/// Drawings recorded in their tints, by file and tints: every scene with a figure would otherwise read and record the
/// same ones again. Kept few, as an outfit being tried on makes new ones.
constexpr qsizetype kRecordedDrawingsKept = 32;
Static<QHash<QString, std::shared_ptr<FigurePainter::Drawing>>> recordedDrawings;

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

FigurePainter::FigurePainter() = default;
FigurePainter::FigurePainter(FigurePainter&&) noexcept = default;
FigurePainter& FigurePainter::operator=(FigurePainter&&) noexcept = default;
FigurePainter::~FigurePainter() = default;

FigurePainter::FigurePainter(const Outfit& outfit, const QString& artFolder) {
    const QHash<QString, QColor> tints = tintsOf(outfit);
    QHash<QString, std::shared_ptr<Drawing>>& recorded = *recordedDrawings;
    for (const QString& name : outfit.drawings) {
        QFile file(artFolder + '/' + name + ".svg");
        const QString key = recordingKey(file.fileName(), tints);
        if (const auto kept = recorded.constFind(key); kept != recorded.cend()) {
            drawings_.push_back(*kept);
        } else if (file.open(QIODevice::ReadOnly)) {
            if (recorded.size() >= kRecordedDrawingsKept) recorded.clear();
            drawings_.push_back(recorded[key] = std::make_shared<Drawing>(
                                    readDrawing(tinted(QString::fromUtf8(file.readAll()), tints))));
        } else {
            qWarning() << "Cannot read the avatar drawing" << file.fileName();
        }
    }
}

void FigurePainter::paint(QPainter& painter, const std::vector<PlacedLayer>& layers, FigureView view) {
    const QString prefix = prefixOf(view);
    renderers_.resize(drawings_.size());
    for (const PlacedLayer& layer : layers) {
        const QString forView = prefix + layer.name;
        for (std::size_t index = 0; index < drawings_.size(); ++index) {
            Drawing& drawing = *drawings_[index];
            const QString& name = drawing.names.contains(forView) ? forView : layer.name;
            if (!drawing.names.contains(name)) continue;
            painter.save();
            painter.setTransform(layer.transform, true);
            auto recorded = drawing.recorded.find(name);
            if (recorded == drawing.recorded.end()) {
                std::unique_ptr<QSvgRenderer>& renderer = renderers_[index];
                if (!renderer) renderer = std::make_unique<QSvgRenderer>(drawing.svg);
                recordView(*renderer, drawing, viewOfLayer(name));
                recorded = drawing.recorded.find(name);
            }
            if (recorded != drawing.recorded.end() && reachesDevice(painter, recorded->bounds))
                painter.drawPicture(0, 0, recorded->picture);
            painter.restore();
        }
    }
}

}  // namespace solvira
