#pragma once

#include <optional>
#include <string>

namespace Config {

// One store product. The last five members are not in the table: the store fills them at run time
// on the shared table rows, so every holder of the table sees them.
struct IAPProductConfig {
    int ID = 0;
    std::string ProductID;
    float ProductDollarPrice = 0;
    int CoinCount = 0;
    int FingerCount = 0;
    int BulbCount = 0;
    int LightningCount = 0;
    int BeeCount = 0;
    int RemoveAD = 0;
    int ProductType = 0;  // an IAPType
    std::string TitleName;
    int SubScript = 0;
    int PercentMore = 0;

    bool available = true;
    std::optional<std::string> localizedPriceString;
    double localizedPrice = 0;
    std::string localizedTitle;
    std::string isoCurrencyCode;

    // The store's price text once the store has described the product, else "$" and the dollar
    // price in its shortest form, whatever the process locale ("$0.99").
    std::string GetPrice() const;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("ProductID", r.ProductID);
        v("ProductDollarPrice", r.ProductDollarPrice);
        v("CoinCount", r.CoinCount);
        v("FingerCount", r.FingerCount);
        v("BulbCount", r.BulbCount);
        v("LightningCount", r.LightningCount);
        v("BeeCount", r.BeeCount);
        v("RemoveAD", r.RemoveAD);
        v("ProductType", r.ProductType);
        v("TitleName", r.TitleName);
        v("SubScript", r.SubScript);
        v("PercentMore", r.PercentMore);
        v("available", r.available);
        v("localizedPriceString", r.localizedPriceString);
        v("localizedPrice", r.localizedPrice);
        v("localizedTitle", r.localizedTitle);
        v("isoCurrencyCode", r.isoCurrencyCode);
    }
};

}  // namespace Config
