import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Hub
import Solvira.Strip
import Solvira.Ui

// The bottom menu.
Rectangle {
    id: footer

    required property HubManager hub
    property alias offline: cafeteria.offline
    readonly property alias city: city
    readonly property alias reports: reports
    readonly property alias friends: friends
    readonly property alias science: science

    width: parent.width
    height: 204
    color: Theme.paper

    ChangeLevel { id: strip; nextLevel: "Casa" }
    ChangeLevel { id: report; nextLevel: "Relatorio" }
    ChangeLevel { id: cafeteria; nextLevel: "Cafeteria" }
    Rectangle {
        width: parent.width
        height: Theme.stroke
        color: Theme.line
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 0

        Entry { id: city; objectName: "cidadeButton"; hub: footer.hub; picture: "hub/art/menu-city"; phrase: "Hub/Menu/Cidade"; onChosen: strip.clickAnimado() }
        Entry { id: reports; objectName: "relatoriosButton"; hub: footer.hub; picture: "hub/art/menu-reports"; phrase: "Hub/Menu/Relatorios"; onChosen: report.clickAnimado() }
        Entry { id: friends; objectName: "amigosButton"; hub: footer.hub; picture: "hub/art/menu-friends"; phrase: "Hub/Menu/Amigos"; onChosen: cafeteria.clickAnimado() }
        Entry { id: science; objectName: "cienciaButton"; hub: footer.hub; picture: "hub/art/menu-science"; phrase: "Hub/Menu/Ciencia"; onChosen: hub.MostrarCiencia() }
    }

    component Entry: TapArea {
        id: entry

        required property HubManager hub
        required property string picture

        signal chosen

        Layout.fillWidth: true
        Layout.fillHeight: true
        label: Tr.text(phrase)
        onClicked: {
            chosen();
            hub.eventoHubSelect(objectName);
        }

        Emblem {
            anchors.horizontalCenter: parent.horizontalCenter
            picture: entry.picture
            size: 120
        }
        CaptionText {
            y: 118
            width: parent.width
            text: entry.label
            centered: true
            color: Theme.primary
            font.bold: true
        }
    }
}
