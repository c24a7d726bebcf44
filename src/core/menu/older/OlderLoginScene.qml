import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// The sign-in and privacy screens of earlier versions.
AppScene {
    CheckFirebaseStatus { id: status }
    PoliticaDePrivacidade { id: policy }
    FacebookScript { id: facebook; flowchart: panel.flowchart }

    MenuFrame {
        HeadingText { visible: status.loadingText; phrase: "Ui/Carregando"; centered: true }
        AccountPanel {
            id: panel
            offered: status.buttons && !status.painelLoading

            PrimaryButton {
                objectName: "startGameBtn"
                phrase: "Acoes/Jogar"
                glyph: "play_arrow"
                onClicked: status.painelLoading = true
            }
            RowLayout {
                spacing: 24

                SocialButton { objectName: "googleLogin"; network: SocialNetwork.GOOGLE }
                TapArea {
                    id: facebookButton
                    objectName: "facebookLoginBtn"
                    Layout.fillWidth: true
                    implicitWidth: 400
                    implicitHeight: 168
                    label: facebook.textFB
                    onClicked: facebook.facebookLogin()

                    SocialFace {
                        background: "Social/background_FACEBOOK"
                        logo: "Social/logo_FACEBOOK"
                        label: facebookButton.label
                    }
                }
            }
            EmailButton { account: panel.account }
        }
        LoadingPanel { visible: status.painelLoading }
    }
    PrivacyPopup {
        shown: policy.componentes
        dismissible: false
        onAccepted: policy.AceitarTermos()
        onLinkRequested: policy.OpenLink()
    }
}
