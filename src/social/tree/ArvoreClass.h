#pragma once

#include <QRectF>
#include <QVariantList>

#include "core/help/AvisoScript.h"
#include "core/sound/SoundEvent.h"
#include "engine/Stopwatch.h"
#include "engine/flowchart/Flowchart.h"
#include "social/tree/canvas/Drag_Family.h"
#include "social/tree/editing/PersonDraft.h"
#include "social/tree/editing/Relations.h"
#include "social/tree/layout/TreeDrawing.h"

namespace solvira {

/// The controller of the tree scene: its life (ArvoreClass.cpp), its forms (ArvoreClassForms.cpp), and its cards and
/// centring (ArvoreClassCanvas.cpp).
class ArvoreClass : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Form { NoForm, PlayerForm, HealthForm, CreationForm, EditForm };
    Q_ENUM(Form)

    // Set by the scene.
    REF(solvira::PersonDraft, draft)
    REF(solvira::Drag_Family, df)
    REF(solvira::Flowchart, tutorial)
    STATE(QSizeF, cardSize)
    /// Seconds of a centring movement.
    STATE(double, timeToReach, 0.45)

    STATE(Form, form, NoForm)
    STATE(QString, formTitle)
    STATE(int, idSelecionado)
    /// The action panel is shown.
    STATE(bool, _buttonsVisible)
    /// The cards, as `{personId, name, position, hasPhoto, photo}`; y grows downwards here and in `lines`.
    STATE(QVariantList, clones)
    /// Horizontal and vertical segments, as rectangles without thickness.
    STATE(QVariantList, lines)

    static constexpr const char* gameID = "Arvore";
    static constexpr int somAdd = 2;
    static constexpr int somDelete = 3;

    /// A check or a rule has refused an input. Any notice banner hears this too.
    static inline StaticEvent<QString>& avisoArvore = AvisoScript::aviso;
    static inline StaticEvent<const Person&, const QImage&> selecionouPessoa;
    /// Raised with false when panning is allowed again.
    static inline StaticEvent<bool> arvoreDragfamily;
    static inline SoundEvent somArvore;

    /// Checks the player form and goes on to its health step.
    Q_INVOKABLE void ChecarNomeData();
    /// Confirms the player form.
    Q_INVOKABLE void checarCriar();
    /// Confirms the creation form.
    Q_INVOKABLE void criarNovaPessoa();
    /// Confirms the edit form.
    Q_INVOKABLE void editarPessoa();
    /// Whether the selected person may be deleted; says why when not.
    Q_INVOKABLE bool podeRemover();
    Q_INVOKABLE void removerPessoa();
    /// Leaves the open form without a change; from the health step, for the player form.
    Q_INVOKABLE void cancelar();
    /// The open form's confirm button: the check or the change of that form.
    Q_INVOKABLE void confirmar();

    /// Centres on the player, without opening the action panel.
    Q_INVOKABLE void localizarPrimeiraPessoa() { localizar(Person::kPlayerId); }
    /// Likewise for anyone.
    Q_INVOKABLE void localizar(int id);
    /// Hides the action panel.
    Q_INVOKABLE void sumirBotoes();

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate(double delta) override;
    /// While it centres on a card; the time on the tree is read off the clock.
    bool needsFrames() const override { return centring_.has_value(); }
    void onDestroy() override;

private:
    struct Centring {
        QPointF startPos;
        QPointF target;
        bool togglesPanel;
        double t = 0;
    };

    static ArvorePeople& tree();
    static bool refuses(const TreeRefusal& refusal);

    void readData();
    void reload();
    void pauseGame(bool paused);

    void showCreation(int id, std::optional<LinkKind> kind);
    bool playerFormIsValid() const;
    void accept(Person& person);
    void closeForm();
    void reportNewPerson(const QString& tutorialMessage);

    void criaFamilia(ArvoreDistribuicao& layout);
    void mandarInfoparaBotao(int id);
    void movendoParaPessoa(int id);
    void centreOn(int id, bool togglesPanel);
    void advanceCentring(double delta);

    std::vector<TreeCard> cards_;
    std::optional<Centring> centring_;
    LinkKind tipoPessoa = LinkKind::Pais;
    int _lastPerson = Person::kNobody;
    int idade = 0;
    Stopwatch _tempoArvore;
    bool _changes = false;
    bool _pause = false;
};

}  // namespace solvira
