/*
 * Runs the product choice page and opens the default document for the chosen refrigerant. Each
 * time the page is shown, loadJsonData clicks the heat pump radio, and that slot enables the
 * dependent choices and checks the page. Choosing a refrigerant makes the host open a new
 * document, resets the setting tabs and then emits buttonClicked. The radios themselves hold the
 * page's state, and validationCheck reads them to report the step as completed.
 */
#include "pages/product/ProductSelection.h"
#include "ui_ProductSelection.h"

#include "model/LanguageTable.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pages/product/ProductLog.h"

#include <QPixmap>

ProductSelection::ProductSelection(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ProductSelection)
{
    ui->setupUi(this);
    ui->label_img_awhp->setPixmap(QPixmap(QStringLiteral(":/images/img_step1_awhp.png")));
    ui->label_img_pelvaro->setPixmap(QPixmap(QStringLiteral(":/images/img_step1_pelvaro.png")));
    ui->label_img_awhp->hide();
    ui->label_img_pelvaro->hide();
}

ProductSelection::~ProductSelection()
{
    delete ui;
}

void ProductSelection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    host().setStepButtonFocus(Step::ProductSelection);
    loadJsonData();
    validationCheck();
}

// The two enabling calls do nothing while the heat pump radio is unchecked, as after newJsonData.
// The closing click checks it first and then runs its slot, which repeats both calls with effect.
void ProductSelection::loadJsonData()
{
    enableProductSpec();
    enableRefrigerantType();
    ui->radioButtonPelvaro->setEnabled(false);
    ui->radioButtonPelvaro->hide();
    ui->radioButtonHighTemp->hide();
    // A click, not setChecked: the slot has to run even when the radio is already checked.
    ui->radioButtonAwhp->click();
}

void ProductSelection::enableProductSpec()
{
    if (!ui->radioButtonAwhp->isChecked())
        return;
    ui->radioButtonMiddleTemp->setEnabled(true);
    ui->radioButtonHighTemp->setEnabled(false);
}

void ProductSelection::enableRefrigerantType()
{
    if (ui->radioButtonAwhp->isChecked())
        ui->radioButtonR32->setEnabled(true);
}

void ProductSelection::on_radioButtonAwhp_clicked()
{
    enableProductSpec();
    enableRefrigerantType();
    validationCheck();
}

void ProductSelection::on_radioButtonMiddleTemp_clicked()
{
    enableRefrigerantType();
    validationCheck();
}

// The code passed on is "R410", without the A that the label's language key carries.
void ProductSelection::on_radioButtonR410_clicked()
{
    chooseRefrigerant(QStringLiteral("R410"));
}

void ProductSelection::on_radioButtonR32_clicked()
{
    chooseRefrigerant(QStringLiteral("R32"));
}

void ProductSelection::chooseRefrigerant(const QString& refrigerant)
{
    // The document has to open first: on failure the tab states stay as they are and no signal is
    // sent.
    if (!host().openNewJsonFile(refrigerant))
        return;
    // The tabs were judged against the previous document, so each one, from 0 to count - 1, starts
    // again as not valid.
    for (int tab = 0; tab < SettingTab::count; ++tab)
        host().setSettingTabValidation(false, tab);
    validationCheck();
    emit buttonClicked(refrigerant);
}

// Tests product type, spec and refrigerant in that order and stops at the first one missing. An
// early return only logs and sends nothing to the host.
void ProductSelection::validationCheck()
{
    if (!ui->radioButtonAwhp->isChecked()) {
        qCDebug(lcProduct) << "no product type";
        return;
    }
    if (!ui->radioButtonMiddleTemp->isChecked()) {
        qCDebug(lcProduct) << "no product spec";
        return;
    }
    if (!ui->radioButtonR410->isChecked() && !ui->radioButtonR32->isChecked()) {
        qCDebug(lcProduct) << "no refrigerant";
        return;
    }
    host().setStepCompleted(true, Step::ProductSelection);
}

void ProductSelection::newJsonData()
{
    QRadioButton* const radios[] = {ui->radioButtonAwhp,       ui->radioButtonPelvaro, ui->radioButtonMiddleTemp,
                                    ui->radioButtonHighTemp,   ui->radioButtonR410,    ui->radioButtonR32};
    // An auto-exclusive radio refuses to be unchecked.
    for (QRadioButton* radio : radios)
        radio->setAutoExclusive(false);
    // setChecked does not emit clicked, so clearing the radios runs none of the slots and opens no
    // document.
    for (QRadioButton* radio : radios)
        radio->setChecked(false);
    // Exclusivity has to be back before the user chooses again, or two radios of one group could
    // be checked together.
    for (QRadioButton* radio : radios)
        radio->setAutoExclusive(true);
    qCDebug(lcProduct) << "product choices cleared";
    repaint();
    // Checks the heat pump again. Spec and refrigerant stay empty, so the check that follows stops
    // at "no product spec".
    loadJsonData();
}

void ProductSelection::changeLanguage()
{
    ui->labelProductType->setText(language().text(QStringLiteral("Producttype")));
    ui->radioButtonAwhp->setText(language().text(QStringLiteral("AWHP")));
    ui->radioButtonPelvaro->setText(language().text(QStringLiteral("Pelvaro")));
    ui->labelProductSpec->setText(language().text(QStringLiteral("ProductSpec")));
    ui->labelRefregerantType->setText(language().text(QStringLiteral("RefrigerantType")));
    ui->radioButtonMiddleTemp->setText(language().text(QStringLiteral("MediumTemperature")));
    ui->radioButtonHighTemp->setText(language().text(QStringLiteral("HighTemperature")));
    ui->radioButtonR32->setText(language().text(QStringLiteral("R32")));
    ui->radioButtonR410->setText(language().text(QStringLiteral("R410A")));
}
