#pragma once

#include <QStringList>

// The words of the libFuzzer dictionary that the command line names (-dict=...), for a mutator of our own.
namespace Dictionary {

// Empty without a -dict= argument; a dictionary that cannot be read ends the run.
QStringList words(int argc, char** argv);

} // namespace Dictionary
