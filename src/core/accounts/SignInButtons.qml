import QtQuick
import QtQuick.Layouts
import Solvira.Core

// The social networks' buttons and the e-mail button.
ColumnLayout {
    id: buttons

    required property AccountHandler account

    spacing: 24

    RowLayout {
        spacing: 24

        SocialButton { objectName: "googleLogin"; network: SocialNetwork.GOOGLE }
        SocialButton { objectName: "facebookLoginBtn"; network: SocialNetwork.FACEBOOK }
    }
    EmailButton { account: buttons.account }
}
