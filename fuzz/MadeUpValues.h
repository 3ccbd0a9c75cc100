#pragma once

#include <QJsonObject>
#include <QString>

// Values that a combo box without a current item would make ("", -1 plus nothing, "STEP-1"): the pages must
// never store one at a key path that did not hold it.
namespace MadeUpValues {

// The first such key path of the saved document, with what it became ("a.b became -1"); empty when none.
QString firstNewOne(const QJsonObject& input, const QJsonObject& saved);

} // namespace MadeUpValues
