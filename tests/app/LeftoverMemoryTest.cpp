#include <QQuickItem>

#include "engine/stage/KeptTypes.h"
#include "engine/stage/Scenes.h"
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

}  // namespace
}  // namespace solvira
