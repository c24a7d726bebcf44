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
std::vector<Strokes::Tint> tintsOf(const Outfit& outfit) {
    const auto warmShade = [&](float value) {
        return QColor::fromHsvF(std::max(0.0F, outfit.skin.hsvHueF() - 0.006F),
                                std::min(1.0F, outfit.skin.hsvSaturationF() + (1 - value) * 0.7F),
                                outfit.skin.valueF() * value);
    };
    const bool paleHair = outfit.hair.basic.lightness() > 200;
    const std::pair<QRgb, QColor> tints[] = {{0xF4CBA8, outfit.skin},
                                             {0xE2AF88, warmShade(0.9F)},
                                             {0xB9805B, warmShade(0.66F)},
                                             {0xF0A98E, outfit.cheek},
                                             {0xB9B4AE, outfit.hair.basic},
                                             {0xDAD6D1, outfit.hair.highlight},
                                             {0x97918B, outfit.hair.shadow},
                                             {0x7D7772, paleHair ? outfit.hair.shadow.darker(112) : outfit.hair.shadow},
                                             {0xB8B3AD, outfit.beard.basic},
                                             {0xD9D5D0, outfit.beard.highlight},
                                             {0x96908A, outfit.beard.shadow},
                                             {0xA283CE, outfit.headwear},
                                             {0x8465B2, outfit.headwear.darker(130)}};
    std::vector<Strokes::Tint> list;
    // Each colour as it would read written in the drawing: six hexadecimal digits.
    for (const auto& [standIn, tint] : tints) list.push_back({standIn, tint.rgb()});
    return list;
}

FigurePainter::Drawing readDrawing(const QByteArray& svg) {
    static const QRegularExpression layerName(R"re(<g id="([^"]+)")re");
    FigurePainter::Drawing drawing{.svg = svg};
    for (const QRegularExpressionMatch& match : layerName.globalMatch(QString::fromUtf8(svg)))
        drawing.names.insert(match.captured(1));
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
        // Drawn by name, a group ignores its parent's transform, which only lays out the sheet for an editor.
        layer.strokes = Strokes::record([&](QPainter& recorder) { renderer.render(&recorder, name, bounds); });
        if (layer.strokes.leftOut() > 0) qWarning() << "The avatar layer" << name << "holds more than shapes";
        layer.bounds = bounds.united(layer.strokes.boundingRect());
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

/// Drawings recorded, by file: every scene with a figure would otherwise read and record the same ones again. Kept
/// few, as an outfit being tried on brings in new ones.
constexpr qsizetype kRecordedDrawingsKept = 32;
Static<QHash<QString, std::shared_ptr<FigurePainter::Drawing>>> recordedDrawings;

QString prefixOf(FigureView view) {
    if (view == FigureView::Front) return {};
    return view == FigureView::Side ? "side-" : "back-";
}

}  // namespace

FigurePainter::FigurePainter() = default;
FigurePainter::FigurePainter(FigurePainter&&) noexcept = default;
FigurePainter& FigurePainter::operator=(FigurePainter&&) noexcept = default;
FigurePainter::~FigurePainter() = default;

FigurePainter::FigurePainter(const Outfit& outfit, const QString& artFolder) : tints_(tintsOf(outfit)) {
    QHash<QString, std::shared_ptr<Drawing>>& recorded = *recordedDrawings;
    for (const QString& name : outfit.drawings) {
        QFile file(artFolder + '/' + name + ".svg");
        const QString key = file.fileName();
        if (const auto kept = recorded.constFind(key); kept != recorded.cend()) {
            drawings_.push_back(*kept);
        } else if (file.open(QIODevice::ReadOnly)) {
            if (recorded.size() >= kRecordedDrawingsKept) recorded.clear();
            drawings_.push_back(recorded[key] = std::make_shared<Drawing>(readDrawing(file.readAll())));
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
                recorded->strokes.paint(painter, tints_);
            painter.restore();
        }
    }
}

}  // namespace solvira
