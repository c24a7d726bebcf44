import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// While it is shown, it leads on to the onboarding or the hub.
ColumnLayout {
    objectName: "loadingContainer"
    spacing: 24

    LoadingScene { id: loading }
    HeadingText { Layout.topMargin: Theme.gapSmall; phrase: "Menu/Carregando"; centered: true }
    ProgressBar { value: loading.progress; animated: false }
    BodyText { Layout.bottomMargin: Theme.gapSmall; phrase: loading.tip; centered: true }
}
