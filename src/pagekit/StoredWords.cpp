/*
 * Reads words from the document through PageBehaviour::read and compares them. Case is levelled
 * inside isSet and isClear, so setAt can pass them the exact text.
 */
#include "pagekit/StoredWords.h"

#include "pagekit/PageBehaviour.h"

namespace StoredWords {

const QString set = QStringLiteral("SET");
const QString clear = QStringLiteral("CLR");

QString exact(const QString& keyPath)
{
    return PageBehaviour::read(keyPath).toString();
}

QString word(const QString& keyPath)
{
    return exact(keyPath).toUpper();
}

bool isSet(const QString& word)
{
    return word.toUpper() == set;
}

bool isClear(const QString& word)
{
    return word.toUpper() == clear;
}

bool setAt(const QString& keyPath)
{
    return isSet(exact(keyPath));
}

bool flagSet(const QString& name)
{
    return setAt(QStringLiteral("IduFuncList.") + name);
}

QStringList fourSteps()
{
    // The order matters: position n holds "STEPn".
    return {QStringLiteral("STEP0"), QStringLiteral("STEP1"), QStringLiteral("STEP2"), QStringLiteral("STEP3")};
}

} // namespace StoredWords
