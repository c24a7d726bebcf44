import Solvira.Core
import Solvira.Engine

Scene {
    ZorvelaTextComponent { objectName: "found"; classToCall: "General"; propertyToCall: "btn_sim"; prependString: "<"; appendString: ">" }
    ZorvelaTextComponent { objectName: "lost"; classToCall: "ZorvelaText"; propertyToCall: "btn_sim"; text: "old" }
    LoadingText {}
}
