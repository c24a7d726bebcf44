pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Tree
import Solvira.Ui

// The player form with its health step, the creation form and the edit form: they differ in what they show.
Item {
    id: form

    required property ArvoreClass arvore
    readonly property PersonDraft draft: arvore.draft
    readonly property int kind: arvore.form
    readonly property bool editing: kind === ArvoreClass.EditForm
    readonly property bool healthStep: kind === ArvoreClass.HealthForm
    readonly property bool firstStep: kind === ArvoreClass.PlayerForm
    readonly property bool ofPlayer: firstStep || healthStep || editing && arvore.idSelecionado === 0
    property bool removing: false

    // There is no tree to return to yet.
    signal leave

    onKindChanged: view.scrollToTop()

    Page {
        title: form.arvore.formTitle
        onBack: form.firstStep ? form.leave() : form.arvore.cancelar()
        actions: PrimaryButton {
            objectName: "confirmButton"
            phrase: form.firstStep ? "Acoes/Continuar" : "Acoes/Salvar"
            glyph: form.firstStep ? "arrow_forward" : "check"
            onClicked: form.arvore.confirmar()
        }

        ScrollView {
            id: view
            anchors.fill: parent

            Card {
                visible: !form.healthStep

                RowLayout {
                    spacing: Theme.margin

                    ApplePortrait {
                        Layout.topMargin: Theme.gapSmall
                        isPlayer: form.ofPlayer
                        hasPhoto: true
                        photo: form.draft.retrato
                    }
                    SecondaryButton {
                        objectName: "photoButton"
                        phrase: "Arvore/Ficha/Foto"
                        glyph: "add_a_photo"
                        compact: true
                        onClicked: form.draft.SelecionaAtualizaFoto()
                    }
                }
                TextField {
                    objectName: "nameField"
                    phrase: "Arvore/Ficha/Nome"
                    text: form.draft.name
                    maximumLength: 60
                    onTextChanged: form.draft.name = text
                    onAccepted: date.focusInput()
                }
                BirthDateField {
                    id: date
                    objectName: "dateField"
                    phrase: form.ofPlayer ? "Arvore/Ficha/Data" : "Arvore/Ficha/DataOpcional"
                    placeholder: Tr.text("Arvore/Ficha/DataExemplo")
                    text: form.draft.date
                    maximumLength: 10
                    onTextChanged: form.draft.date = text
                }
                TextField {
                    objectName: "weightField"
                    visible: form.kind !== ArvoreClass.CreationForm
                    phrase: "Arvore/Ficha/Peso"
                    text: form.draft.weight
                    maximumLength: 12
                    onTextChanged: form.draft.weight = text
                }
                DangerButton {
                    objectName: "removeButton"
                    visible: form.editing && !form.ofPlayer
                    phrase: "Arvore/Ficha/Remover"
                    glyph: "delete"
                    compact: true
                    onClicked: form.removing = form.arvore.podeRemover()
                }
            }
            Lazy {
                Layout.fillWidth: true
                active: form.ofPlayer && !form.firstStep
                visible: active
                sourceComponent: HealthList { draft: form.draft }
            }
        }
    }
    // Made when it is asked for.
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: form.removing
        sourceComponent: ConfirmPopup {
            objectName: "removePopup"
            shown: true
            titlePhrase: "Arvore/Ficha/Remover"
            phrase: "Arvore/Ficha/RemoverCerteza"
            dangerous: true
            onAccepted: form.arvore.removerPessoa()
            onDismissed: form.removing = false
        }
    }
}
