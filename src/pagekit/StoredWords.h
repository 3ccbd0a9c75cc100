#pragma once

#include <QString>
#include <QStringList>

// The document's words and flags ("SET", "CLR", "AUTO_ON", "STEP2", ...) as the pages compare them. A
// member that is missing or no text reads as empty text. Most pages accept a word in any case; a page that
// tells "set" from "SET" reads the exact text.
namespace StoredWords {

extern const QString set;
extern const QString clear;

// The text at a key path as stored.
QString exact(const QString& keyPath);
// The text at a key path, upper-cased.
QString word(const QString& keyPath);

// Whether a word read before is "SET" or "CLR", in any case.
bool isSet(const QString& word);
bool isClear(const QString& word);

// Whether the word at a key path is "SET", in any case.
bool setAt(const QString& keyPath);
// Whether the capability flag of that name ("IduFuncList." + name) is "SET", in any case.
bool flagSet(const QString& name);

// "STEP0" to "STEP3": what a thermo on/off, defrost or night-mode step list stores, and the language keys
// of its items.
QStringList fourSteps();

} // namespace StoredWords
