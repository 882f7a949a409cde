/*
 * Builds a product's price text, preferring the store's own.
 */
#include "config/IAPProductConfig.h"

#include <charconv>

namespace Config {

std::string IAPProductConfig::GetPrice() const {
    if (localizedPriceString) return *localizedPriceString;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, ProductDollarPrice);
    std::string price = "$";
    // to_chars writes no terminator, so r.ptr marks the end.
    price.append(buf, r.ptr);
    return price;
}

}  // namespace Config
