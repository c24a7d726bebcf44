#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "core/save/GeneralGameManager.h"
#include "engine/Content.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

/// Enough for every area that a player buys in the town, and for what the shops sell.
constexpr int kCoins = 5000;
/// The first taps on a screen find its ways on; a game's board would take the rest of the run.
constexpr int kMostControlsTriedInAScene = 15;
constexpr int kMostActions = 3000;
/// Actions without a new scene or a new control tried, before the app is started again.
constexpr int kPatience = 40;
constexpr int kMostFruitlessStarts = 3;
constexpr int kWaysBackTried = 10;
/// How long a tap may take to change the scene, and how long the new one has to settle.
constexpr double kTapTime = 0.6;
constexpr double kArrivalTime = 0.4;
/// While nothing can be tapped, a player waits: for a loading screen, say.
constexpr double kLongestWait = 15;
/// How long a player looks at a screen with nothing new on it before going elsewhere.
constexpr double kLingering = 1;
constexpr double kGlance = 0.25;
/// How many taps on a screen a control may take to show: a panel that holds a popup, say.
constexpr int kMostRevealingTaps = 6;

const QString kBackKey = "<back key>";

/// Known gaps: scenes that open only once an activity has been played through, which taps on whatever shows do not
/// do in this run's time. Each is played by its own feature's tests.
constexpr const char* kOpenedByFinishingAnActivity[] = {
    "FotoRA",               // the photo at the end of a guided exercise or of a game's level
    "Mercadov2",            // the market itself, once the shopping list is in order or its time is up
    "AreaZen_Hub",          // offered when enough of the backyard garden is decorated
    "AreaZen_FestaJunina",  // opens from the garden hub while the June festival runs
};

/// A control that leaves a screen or closes what lies on it; in a game, the pause menu's way to the level list.
bool looksLikeAWayBack(const QString& name) {
    static const QRegularExpression kPattern(
        "(^(back|voltar|close|fechar|sair|quit|exit|home|levels)|(Back|Voltar|Close|Fechar|Sair|Quit|Exit|Home|Levels))"
        "(?![a-z])");
    return kPattern.match(name).hasMatch();
}

/// A control that moves a dialogue, a tutorial or a notice on.
bool looksLikeDismissal(const QString& name) {
    static const QRegularExpression kPattern("SayDialog|SkipDialog|skip|continu|ok$|confirm|later",
                                             QRegularExpression::CaseInsensitiveOption);
    return kPattern.match(name).hasMatch();
}

/// The root of the source tree.
QString sourceRoot() {
    return QFileInfo(testFile("CMakeLists.txt")).canonicalPath() + "/..";
}

/// The scenes of earlier app versions: their QML lies in an older/ folder of its module. A scene's file is its
/// module's QML name and a bare file name, and each module's folder is given where src/CMakeLists.txt declares it.
QSet<QString> olderScenes() {
    QFile modules(sourceRoot() + "/src/CMakeLists.txt");
    if (!modules.open(QIODevice::ReadOnly)) throw DriverError("cannot read " + modules.fileName());
    QMap<QString, QString> folderOf;
    static const QRegularExpression kModule(R"(solvira_module\(\w+ (\w+) ([\w/]+))");
    for (auto match = kModule.globalMatch(QString::fromUtf8(modules.readAll())); match.hasNext();) {
        const QRegularExpressionMatch module = match.next();
        folderOf[module.captured(1)] = sourceRoot() + "/src/" + module.captured(2);
    }

    QSet<QString> older;
    for (const QString& feature : QDir(contentPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(contentPath(feature + "/scenes.json"));
        if (!list.open(QIODevice::ReadOnly)) continue;
        const QJsonObject entries = QJsonDocument::fromJson(list.readAll()).object();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const QStringList file = entry.value().toObject().value("file").toString().split(QChar('/'));
            if (file.size() != 2 || !folderOf.contains(file[0])) continue;
            for (QDirIterator found(folderOf[file[0]], {file[1]}, QDir::Files, QDirIterator::Subdirectories);
                 found.hasNext();) {
                if (found.next().contains("/older/")) older.insert(entry.key());
            }
        }
    }
    return older;
}

/// The garden's levels are one scene file under 36 names; any of them stands for them all.
QString targetOf(const QString& scene) {
    static const QRegularExpression kGardenLevel("^soko\\d+$");
    return kGardenLevel.match(scene).hasMatch() ? "soko" : scene;
}

/// Explores the app by touch, breadth first over the scenes: from the scene on stage it taps the controls that it has
/// not tried yet, and otherwise walks the taps it knows towards the nearest scene that still has some. Every new scene
/// is at once left again by the back key or a back or close control, which is what a lost player would look for.
class Reach : public AppTest {
protected:
    void SetUp() override {
        launch();
        // A player whose first run is done, with the coins of some weeks of play.
        playerSave().onboarding.politica = playerSave().onboarding.jaFezOnboarding = true;
        service<Preferences>().setInt("AcessoAtual", 1);
        playerSave().carteira.SetData(kCoins);
        for (const QString& scene : scenes().names()) targets.insert(targetOf(scene));
        for (const QString& scene : olderScenes()) targets.erase(scene);
        // The first run's own scene: FirstDaysTest plays it by touch from the install, and this player is past it.
        targets.erase("OnBoarding");
        for (const char* scene : kOpenedByFinishingAnActivity) targets.erase(scene);
        // The first screen and the hub are where the ways back end; the back key there would leave the app.
        for (const QString& root : {LaunchOptions().firstScene, QString("Home")}) wayBack.emplace(root, "(a root)");
        driver().loadScene(LaunchOptions().firstScene);
        arrive();
    }

    void explore() {
        int fruitlessStarts = 0;
        int sinceProgress = 0;
        size_t progressAtStart = 0;
        for (int action = 0; action < kMostActions && !done(); ++action) {
            const size_t before = progress();
            step();
            sinceProgress = progress() == before ? sinceProgress + 1 : 0;
            if (sinceProgress < kPatience && !lost) continue;
            fruitlessStarts = progress() == progressAtStart ? fruitlessStarts + 1 : 0;
            if (fruitlessStarts > kMostFruitlessStarts) return;
            progressAtStart = progress();
            startAgain();
            sinceProgress = 0;
        }
    }

    bool done() const {
        for (const QString& target : targets) {
            if (!wayBack.contains(target) && !givenUp.contains(target)) return false;
        }
        return true;
    }

    /// Scenes reached, controls tried and ways back found: what a step can add to.
    size_t progress() const {
        size_t count = reached.size() + wayBack.size() + givenUp.size();
        for (const auto& [scene, controls] : tried) {
            for (const auto& [key, taps] : controls) count += static_cast<size_t>(taps);
        }
        return count;
    }

    std::set<QString> targets;
    std::set<QString> reached;
    /// How each scene was left.
    std::map<QString, QString> wayBack;
    std::set<QString> givenUp;

private:
    struct Control {
        QString key;
        QPointF point;
        /// Out of reach, maybe only scrolled away.
        bool hidden = false;
    };

    void step() {
        const QString here = driver().scene();
        // A scene may take over later than the tap that asked for it.
        if (!reached.contains(here)) arrive();
        lost = false;
        if (!wayBack.contains(targetOf(here)) && !givenUp.contains(targetOf(here))) return tryAWayBack(here);
        // Some controls come only after an animation.
        std::set<QString> outOfReach;
        for (double waited = 0;; waited += kGlance) {
            if (const std::optional<Control> control = firstUntried(here, outOfReach)) {
                if (act(*control)) return void(++tried[here][control->key]);
                outOfReach.insert(control->key);
                continue;
            }
            if (waited >= kLingering) break;
            driver().wait(kGlance);
        }
        // A dialogue may want many taps.
        for (const Control& control : controls()) {
            if (!control.hidden && looksLikeDismissal(control.key)) return void(act(control));
        }
        // Walk towards the nearest scene that has controls to try.
        const QString next = firstTapTowardsWork(here);
        if (next.isEmpty()) {
            pressBack();
            lost = driver().scene() == here;
            return;
        }
        if (next == kBackKey) return pressBack();
        const std::vector<Control> shown = controls();
        QString wanted = next;
        for (int depth = 0; depth < kMostRevealingTaps && !wanted.isEmpty(); ++depth) {
            for (const Control& control : shown) {
                if (control.key == wanted && act(control)) return;
            }
            wanted = revealedBy[here][wanted];
        }
        // What was there is not now, or is covered: a popup may lie over it.
        for (const auto& closes : {looksLikeDismissal, looksLikeAWayBack}) {
            for (const Control& control : shown) {
                if (!control.hidden && closes(control.key)) return void(act(control));
            }
        }
        pressBack();
    }

    void tryAWayBack(const QString& here) {
        if (++wayBackAttempts[targetOf(here)] > kWaysBackTried) {
            givenUp.insert(targetOf(here));
            return;
        }
        pressBack();
        if (left(here, kBackKey)) return;
        const std::vector<Control> shown = controls();
        for (const Control& control : shown) {
            if (!looksLikeAWayBack(control.key)) continue;
            act(control);
            if (left(here, control.key)) return;
            break;
        }
        // A dialogue or a notice may stand in the way.
        for (const Control& control : controls()) {
            if (!control.hidden && looksLikeDismissal(control.key)) return void(act(control));
        }
    }

    /// The screen's own controls first, then those of its popups, which may be many (a list of questions, say).
    std::optional<Control> firstUntried(const QString& here, const std::set<QString>& outOfReach) {
        const std::vector<Control> shown = controls();
        const std::set<QString>& own = base[here];
        for (const bool owned : {true, false}) {
            if (!owned && extraTapsIn[here] >= kMostControlsTriedInAScene) return {};
            for (const int pass : {0, 1}) {
                for (const Control& control : shown) {
                    if (own.contains(control.key) != owned || outOfReach.contains(control.key)) continue;
                    if (tapsOf(here, control.key) == pass && (pass == 0 || stayed(here, control.key))) {
                        if (!owned) ++extraTapsIn[here];
                        return control;
                    }
                }
            }
        }
        return {};
    }

    bool left(const QString& scene, const QString& how) {
        if (driver().scene() == scene) return false;
        wayBack.emplace(targetOf(scene), how);
        return true;
    }

    /// The controls in reach, then those that scrolling might bring there.
    std::vector<Control> controls() {
        std::vector<Control> found;
        std::set<QString> keys;
        const std::vector<ScreenItem> items = driver().items();
        for (const bool inReach : {true, false}) {
            for (const ScreenItem& item : items) {
                if (item.kind != ScreenItem::Kind::Control || !item.enabled || item.reachable != inReach) continue;
                if (!inReach && item.name.isEmpty()) continue;
                const QString key = item.name.isEmpty() ? '"' + item.text + '"' : item.name;
                if (keys.insert(key).second) found.push_back({key, item.area.center(), !inReach});
            }
        }
        const QString here = driver().scene();
        seen[here].clear();
        for (const Control& control : found) {
            seen[here].insert(control.key);
            if (!revealedBy[here].contains(control.key)) revealedBy[here][control.key] = lastTapIn[here];
        }
        return found;
    }

    /// False when the control could not be brought into reach.
    bool act(const Control& control) {
        const QString from = driver().scene();
        if (control.hidden) {
            try {
                driver().scrollTo(control.key);
            } catch (const DriverError&) {
                return false;
            }
            if (!driver().canTap(control.key)) return false;
            driver().tap(control.key);
        } else {
            driver().tap(control.point);
        }
        lastTapIn[from] = control.key;
        settle(from, control.key);
        return true;
    }

    void pressBack() {
        const QString from = driver().scene();
        driver().key(Qt::Key_Escape);
        settle(from, kBackKey);
    }

    void settle(const QString& from, const QString& how) {
        const auto moved = [&] { return driver().scene() != from; };
        if (!driver().waitUntil(moved, kTapTime))
            (void)driver().waitUntil([&] { return moved() || !controls().empty(); }, kLongestWait);
        if (moved()) {
            driver().wait(kArrivalTime);
            edges[from][how] = driver().scene();
            arrive();
        }
    }

    void arrive() {
        const QString here = driver().scene();
        if (!base.contains(here)) {
            for (const Control& control : controls()) base[here].insert(control.key);
        }
        reached.insert(targetOf(here));
        reached.insert(here);
    }

    int tapsOf(const QString& scene, const QString& key) const {
        const auto there = tried.find(scene);
        if (there == tried.end()) return 0;
        const auto taps = there->second.find(key);
        return taps == there->second.end() ? 0 : taps->second;
    }

    /// A tap that kept the scene may do more once other taps have changed things (a purchase, say), so it gets a
    /// second try.
    bool stayed(const QString& scene, const QString& key) const {
        const auto out = edges.find(scene);
        return out == edges.end() || !out->second.contains(key);
    }

    bool hasWork(const QString& scene) const {
        const auto seenThere = seen.find(scene);
        if (seenThere == seen.end()) return true;
        const auto own = base.find(scene);
        const auto extra = extraTapsIn.find(scene);
        const bool extraLeft = extra == extraTapsIn.end() || extra->second < kMostControlsTriedInAScene;
        return std::ranges::any_of(seenThere->second, [&](const QString& key) {
            if (!extraLeft && (own == base.end() || !own->second.contains(key))) return false;
            const int count = tapsOf(scene, key);
            return count == 0 || (count == 1 && stayed(scene, key));
        });
    }

public:
    /// The shortest known taps from the first screen to a scene.
    QString wayTo(const QString& target) const {
        std::map<QString, QStringList> taps{{LaunchOptions().firstScene, {}}};
        std::deque<QString> queue{LaunchOptions().firstScene};
        while (!queue.empty()) {
            const QString scene = queue.front();
            queue.pop_front();
            if (targetOf(scene) == target) return taps.at(scene).join(", ");
            const auto out = edges.find(scene);
            if (out == edges.end()) continue;
            for (const auto& [how, to] : out->second) {
                if (taps.contains(to)) continue;
                taps[to] = taps.at(scene) + QStringList{scene + ": " + how};
                queue.push_back(to);
            }
        }
        return "taps not recorded";
    }

private:
    /// The first tap of the shortest known way to a scene with controls left to try, or nothing.
    QString firstTapTowardsWork(const QString& here) const {
        std::map<QString, QString> firstTap{{here, {}}};
        std::deque<QString> queue{here};
        while (!queue.empty()) {
            const QString scene = queue.front();
            queue.pop_front();
            if (scene != here && hasWork(scene)) return firstTap.at(scene);
            const auto out = edges.find(scene);
            if (out == edges.end()) continue;
            for (const auto& [how, to] : out->second) {
                if (firstTap.contains(to)) continue;
                firstTap[to] = scene == here ? how : firstTap.at(scene);
                queue.push_back(to);
            }
        }
        return {};
    }

    void startAgain() {
        driver().restart(LaunchOptions().firstScene);
        driver().wait(kArrivalTime);
        arrive();
    }

    std::map<QString, std::map<QString, QString>> edges;
    /// What could be tapped on the last visit.
    std::map<QString, std::set<QString>> seen;
    std::map<QString, std::map<QString, int>> tried;
    /// What could be tapped when the scene was first seen.
    std::map<QString, std::set<QString>> base;
    std::map<QString, int> extraTapsIn;
    std::map<QString, QString> lastTapIn;
    /// The tap in the same scene after which a control first showed.
    std::map<QString, std::map<QString, QString>> revealedBy;
    std::map<QString, int> wayBackAttempts;
    bool lost = false;
};

TEST_F(Reach, EveryCurrentSceneByTouchWithAWayBack) {
    explore();
    for (const QString& target : targets) {
        if (!reached.contains(target)) {
            ADD_FAILURE() << "never reached " << target.toStdString() << "; reached were "
                          << QStringList(reached.begin(), reached.end()).join(", ").toStdString();
        } else if (!wayBack.contains(target)) {
            ADD_FAILURE() << "no way back from " << target.toStdString() << ", reached by "
                          << wayTo(target).toStdString();
        }
    }
}

}  // namespace
}  // namespace solvira
