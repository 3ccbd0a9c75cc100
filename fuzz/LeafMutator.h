#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QVector>

#include <random>

// Changes one member of a settings document at a key path the pages read: another value of the same
// type, another type, or no member at all. The document stays an object, so it reaches the pages.
class LeafMutator
{
public:
    // Key paths and texts come from the embedded default documents and language; the words (key paths
    // among them) add what only the program's code compares against.
    explicit LeafMutator(const QStringList& words);

    QJsonObject mutate(const QJsonObject& document, std::minstd_rand& random) const;

private:
    QString anyPath(const QJsonObject& document, std::minstd_rand& random) const;
    QJsonValue otherValue(const QJsonValue& old, std::minstd_rand& random) const;
    QJsonValue otherNumber(const QJsonValue& old, std::minstd_rand& random) const;
    QJsonValue otherText(std::minstd_rand& random) const;

    QStringList knownPaths;
    // Texts of the default documents and the language, and the words of the program's code apart: those
    // are what the pages compare, and would be lost among the others.
    QStringList documentTexts;
    QStringList programWords;
    QVector<double> numbers;
};
