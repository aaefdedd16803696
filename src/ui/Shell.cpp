#include "ui/Shell.h"

namespace zq {
namespace {

Shell *current = nullptr;

} // namespace

Shell::Shell(QObject *parent) : QObject(parent)
{
    current = this;
}

Shell::~Shell()
{
    if (current == this)
        current = nullptr;
}

Shell *Shell::instance()
{
    return current;
}

} // namespace zq
