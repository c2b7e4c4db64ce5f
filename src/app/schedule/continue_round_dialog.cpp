/*
 * Asks the organiser in a modal dialog from which round the evening is computed again, and returns
 * that round, or nothing when the dialog is left any other way than with "&OK". Round 1 can never
 * be chosen: the spin box only offers 2 up to the number of rounds.
 */
#include "app/schedule/continue_round_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

std::optional<int> AskContinueRoundDialog(QWidget* parent, int rounds, int proposed) {
    QDialog dialog(parent);
    dialog.setObjectName("ContinueRoundDialog");
    dialog.setWindowTitle("Rest van de avond herberekenen");
    dialog.setProperty("helpContext", 247);
    dialog.setMinimumWidth(420);
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel("De ronden voor de gekozen ronde blijven zoals ze gespeeld zijn; "
                            "de ronden vanaf de gekozen ronde worden opnieuw berekend met de "
                            "turflijst van nu.",
                            &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    auto* spin = new QSpinBox(&dialog);
    spin->setObjectName("VanafRondeSpin");
    // The upper bound is at least 2, so the range stays valid when rounds is 0 or 1; std::clamp
    // below also needs that low ≤ high.
    spin->setRange(2, std::max(rounds, 2));
    // The proposal is pulled into the range: with rounds 8, a proposed 12 shows 8, a proposed 0
    // shows 2, and rounds 1 gives the single value 2.
    spin->setValue(std::clamp(proposed, 2, std::max(rounds, 2)));
    spin->setToolTip("De eerste ronde die opnieuw berekend wordt");
    form->addRow("Vanaf &ronde", spin);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("Schrap", QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Selecting the text lets a typed number replace the proposal at once.
    spin->selectAll();
    // The spin box is a child of the dialog on the stack, so it still exists when its value is
    // read after exec returns.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return spin->value();
}
