/*
 * A function-local static owns the installed table; setTabellaF swaps in the new one and returns
 * the previous owner.
 */
#include "stats/TabellaF.h"

#include <utility>

namespace {

std::unique_ptr<TabellaF> &installata()
{
    static std::unique_ptr<TabellaF> tabella;
    return tabella;
}

} // namespace

TabellaF *tabellaF()
{
    return installata().get();
}

std::unique_ptr<TabellaF> setTabellaF(std::unique_ptr<TabellaF> tabella)
{
    return std::exchange(installata(), std::move(tabella));
}
