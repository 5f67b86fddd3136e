import QtQuick

// A wrapping row of pet tiles to pick one household pet. The choice is the caller's
// (`selection`, a pet id or ""); a press tells it with `picked`.
Flow {
    id: choices

    // [{id, name, reason}] in the caller's order (see social::petChoice).
    property var zida: []
    property string selection
    property int revision: 0
    signal picked(string pet)

    spacing: 10

    Repeater {
        model: choices.zida
        PetChoice {
            required property var modelData
            pet: modelData
            selected: choices.selection !== "" && choices.selection === modelData.id
            revision: choices.revision
            onPick: choices.picked(modelData.id)
        }
    }
}
