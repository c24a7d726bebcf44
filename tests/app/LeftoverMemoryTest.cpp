#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQuickItem>
#include <QThread>

#include "engine/stage/KeptTypes.h"
#include "engine/stage/Scenes.h"
#include "engine/stage/Stage.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

/// Each scene is drawn and left until the memory it left behind is given back.
class KeptTypesOfScenes : public AppTest {
protected:
    void SetUp() override {
        launch();
        for (const char* scene : {"First", "Second"}) {
            scenes().add(scene, testFile(QString("engine/kept/%1.qml").arg(scene)));
        }
        scenes().add("Empty", "Engine/Scene.qml");
    }

    void show(const QString& scene) {
        driver().loadScene(scene);
        driver().screenshot();
        driver().wait(0.1);
    }

    /// The name that the type of an object of the scene was registered under: a type set up again gets a new one.
    static QString typeOf(const QString& objectName) {
        const auto* object = scenes().activeItem()->findChild<QObject*>(objectName);
        return object ? object->metaObject()->className() : QString();
    }
};

TEST_F(KeptTypesOfScenes, ATypeOfTwoScenesIsKeptAndOneOfASceneShownOnceIsGivenBack) {
    show("First");
    const QString alone = typeOf("alone");
    show("Second");
    const QString shared = typeOf("shared");
    ASSERT_FALSE(shared.isEmpty());
    ASSERT_FALSE(alone.isEmpty());

    // A scene that uses neither comes between, and the cache is trimmed after it.
    show("Empty");
    show("First");
    EXPECT_EQ(typeOf("shared"), shared);
    EXPECT_NE(typeOf("alone"), alone);
}

TEST_F(KeptTypesOfScenes, ASceneShownAgainKeepsItsOwnTypes) {
    show("First");
    const QString once = typeOf("alone");
    show("Empty");
    show("First");
    const QString twice = typeOf("alone");
    EXPECT_NE(twice, once);
    show("Empty");
    show("First");
    EXPECT_EQ(typeOf("alone"), twice);
}

TEST_F(KeptTypesOfScenes, AKeptTypeIsGivenBackOnceScenesHaveGoneWithoutIt) {
    show("First");
    show("Second");
    const QString shared = typeOf("shared");
    for (int scene = 1; scene < KeptTypes::kForgottenAfter; ++scene) show("Empty");
    show("First");
    EXPECT_EQ(typeOf("shared"), shared) << "given back too soon";

    for (int scene = 0; scene < KeptTypes::kForgottenAfter; ++scene) show("Empty");
    show("Second");
    EXPECT_NE(typeOf("shared"), shared);
}

/// Notes each QML file that the engine's loader asks for, from whichever thread it asks.
class FilesAskedFor : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl& url, DataType type) override {
        if (type == QmlFile) {
            const QMutexLocker lock(&mutex_);
            files_ << url.fileName();
        }
        return url;
    }

    bool contains(const QString& file) {
        const QMutexLocker lock(&mutex_);
        return files_.contains(file);
    }

private:
    QMutex mutex_;
    QStringList files_;
};

TEST_F(KeptTypesOfScenes, ASceneIsSetUpFromWhenItIsAskedForWhileTheFrameGoesOn) {
    show("Empty");
    FilesAskedFor asked;
    QQmlEngine& engine = service<Stage>().qml();
    engine.addUrlInterceptor(&asked);
    scenes().load("First");
    // Nothing of this thread runs meanwhile: only the loader's thread can come to the types that the scene uses.
    for (int waited = 0; waited < 5000 && !asked.contains("Alone.qml"); ++waited) QThread::msleep(1);
    engine.removeUrlInterceptor(&asked);
    EXPECT_TRUE(asked.contains("Alone.qml")) << "the scene's types waited for the swap";
    EXPECT_EQ(scenes().activeName(), "Empty");

    show("First");
    EXPECT_EQ(scenes().activeName(), "First");
    EXPECT_FALSE(typeOf("alone").isEmpty());
}

TEST_F(KeptTypesOfScenes, WhileASceneLoadsTheCacheOfTypesIsLeftAsItIs) {
    show("First");
    // A file in the cache is not read again, and so neither are the files of the types it uses. (Whether a load that
    // was asked to take its time is ready at once tells nothing: the loader's thread may finish it first.)
    const auto isCached = [] {
        FilesAskedFor asked;
        QQmlEngine& engine = service<Stage>().qml();
        engine.addUrlInterceptor(&asked);
        const QQmlComponent first(&engine, QUrl::fromLocalFile(testFile("engine/kept/First.qml")));
        engine.removeUrlInterceptor(&asked);
        EXPECT_TRUE(first.isReady()) << first.errorString().toStdString();
        return !asked.contains("Alone.qml");
    };
    scenes().load("Empty");
    scenes().swapIfDue();
    // Asked for before the empty scene is drawn, when what the first scene left would be given back, and held back.
    const auto load = scenes().loadAsync("Second", true);
    driver().wait(1);
    EXPECT_TRUE(isCached()) << "the cache was trimmed while the loader filled it";

    load->allowSceneActivation = true;
    driver().frame();
    driver().screenshot();
    driver().wait(0.1);
    EXPECT_EQ(scenes().activeName(), "Second");
    EXPECT_FALSE(isCached()) << "what the first scene left is given back once the next scene is drawn";
}

}  // namespace
}  // namespace solvira
