import Solvira.Engine

// One step of an exercise's flowchart: its instruction is spoken, and stays up for its time.
If {
    id: step

    property alias phrase: say.phrase
    property alias seconds: wait.seconds

    signal begun

    condition: true

    Call { onRun: step.begun() }
    Say { id: say; hold: true }
    Wait { id: wait }
}
