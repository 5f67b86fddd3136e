import QtQuick
import ".."

// The two questions before a household is put in place: restoring a backup or importing an export.
Confirm {
    readonly property string kind: (recoveryModel.revision, recoveryModel.confirming)
    asking: kind.length > 0
    title: kind === "import" ? recoveryModel.text("Import this household?") : recoveryModel.text("Restore this backup?")
    message: kind === "import"
             ? recoveryModel.text("The export is checked first. Your existing data is kept before importing the household.")
             : recoveryModel.text("The backup is checked first. Your existing data is kept before restoring the household.")
    confirmLabel: kind === "import" ? recoveryModel.text("Import and restart") : recoveryModel.text("Restore and restart")
    onAnswered: (yes) => recoveryModel.answer(yes)
}
