/*
 * Out-of-line constructor and destructor of the abstract Shell, passing the parent on to QObject.
 */
#include "ui/Shell.h"

namespace zq {

Shell::Shell(QObject *parent) : QObject(parent) {}

Shell::~Shell() = default;

} // namespace zq
