#include "ServiceTest.h"

#include <QUrlQuery>

namespace DevServer {
namespace {

class Shop : public ServiceTest {
protected:
    QJsonArray Products(const QString& tag) { return Send("GET", "/store/api/products?tag=" + tag).json.toArray(); }

    QJsonValue Product(const QString& tag, const QString& key, const QString& value) {
        for (const QJsonValue product : Products(tag)) {
            if (product[key] == value)
                return product;
        }
        throw std::out_of_range(value.toStdString());
    }

    static int Price(const QJsonValue& product) { return product["prices"][0]["price"].toInt(); }

    Reply Buy(const QJsonValue& product, const QString& reference) {
        return Send("POST", "/store/api/purchase-orders",
                    {{"referenceNumber", reference},
                     {"currency", product["prices"][0]["currency"]},
                     {"price", Price(product)},
                     {"provider", "CafeBazaar"},
                     {"productId", product["id"]},
                     {"userId", userId}});
    }

    QJsonValue CreatePayment(int toman) {
        return Send("POST", "/api/user/create_payment",
                    {{"amount", toman * 10}, {"description", "1"}, {"mobile", QJsonValue()}, {"email", ""}})["results"];
    }

    QString Finish(const QJsonValue& payment, bool pay) {
        return QUrlQuery(server->FinishPayment(payment["paymentUrl"].toString(), pay)).queryItemValue("Status");
    }

    Reply Energy() { return Send("GET", QString("/asset/api/users/%1/assets/1").arg(userId)); }
};

TEST_F(Shop, AMoneyOrderNeedsThatPriceToHaveBeenPaidByThatPlayer) {
    const QJsonValue package = Products("shop-coin-packages").last();
    const QJsonValue open = CreatePayment(Price(package));
    const QJsonValue cancelled = CreatePayment(Price(package));
    EXPECT_EQ(Finish(cancelled, false), "NOK");
    EXPECT_EQ(Finish(cancelled, true), "NOK");
    const QJsonValue tooSmall = CreatePayment(Price(package) - 1);
    Finish(tooSmall, true);
    const QJsonValue anothers = CreatePayment(Price(package));
    Finish(anothers, true);

    EXPECT_EQ(Buy(package, "made up").status, 402);
    for (const QJsonValue& payment : {open, cancelled, tooSmall})
        EXPECT_EQ(Buy(package, payment["authority"].toString()).status, 402);
    userId = server->AddPlayer("other").id;
    EXPECT_EQ(Buy(package, anothers["authority"].toString()).status, 402);
    EXPECT_TRUE(server->Orders().empty());
}

TEST_F(Shop, APaidOfferIsDeliveredExactlyOnceAcrossRestarts) {
    const QJsonValue offer = Products("offer").first();
    const QJsonValue payment = CreatePayment(Price(offer));
    EXPECT_EQ(Finish(payment, true), "OK");
    Player().coins = 0;

    Restart();
    EXPECT_EQ(Buy(offer, payment["authority"].toString()).status, 201);
    Restart();
    const Reply again = Buy(offer, payment["authority"].toString());
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again["type"].toString(), "DUPLICATE_REQUEST");

    EXPECT_EQ(Player().coins, offer["components"][0]["actionValue"].toInt());
    EXPECT_EQ(Send("GET", QString("/asset/api/users/%1/static-assets?asset-type=AVATAR").arg(userId)).json[0]["code"],
              offer["components"][1]["code"]);
    EXPECT_TRUE(Energy()["unlimitedUntil"].isString());
    const QString count = QString("/store/api/purchase-orders/count?userId=%1&productId=%2&promotionid=%3")
                              .arg(userId)
                              .arg(offer["id"].toInt())
                              .arg(offer["promotions"][0]["id"].toInt());
    EXPECT_EQ(Send("GET", count)["purchaseCount"].toInt(), 1);
}

TEST_F(Shop, ARefusedCoinOrderKeepsItsReferenceAndABookedOneIsChargedOnce) {
    const QJsonValue avatar = Product("AVATAR", "code", "AVATAR_17");
    Player().coins = 10 * Price(avatar);
    EXPECT_EQ(Buy(avatar, "r").status, 409) << "below its level";

    Player().xp = 10'000;
    Player().coins = Price(avatar) - 1;
    EXPECT_EQ(Buy(avatar, "r")["type"].toString(), "INSUFFICIENT_COIN");

    Player().coins = 3 * Price(avatar);
    EXPECT_EQ(Buy(avatar, "r").status, 201);
    EXPECT_EQ(Buy(avatar, "r")["type"].toString(), "DUPLICATE_REQUEST");
    EXPECT_EQ(Buy(avatar, "from another device")["type"].toString(), "DUPLICATE_REQUEST");
    EXPECT_EQ(Player().coins, 2 * Price(avatar));
}

TEST_F(Shop, EnergyComesBackWithTimeAndForALimitedNumberOfVideos) {
    const Economy& economy = server->CurrentEconomy();
    Player().energy.value = 0;
    EXPECT_EQ(Energy()["durationToNextRevive"].toInt(), economy.energyRefillTime / Second);
    now += 2 * economy.energyRefillTime - Second;
    EXPECT_EQ(Energy()["currentValue"].toInt(), 1);
    EXPECT_EQ(Energy()["durationToNextRevive"].toInt(), 1);

    const QJsonArray video = {Product("ENERGY-SHOP-PAGE", "title", "ADS")["id"]};
    const auto watch = [&](int reference) {
        return Send("POST", "/store/api/purchase-orders/reward",
                    {{"referenceCode", QString::number(reference)}, {"productIds", video}, {"userId", userId}});
    };
    for (int i = 0; i < economy.energyVideosPerPeriod; ++i)
        watch(i);
    EXPECT_EQ(watch(100)["type"].toString(), "MAX_ADS_COUNT_REACHED");
    EXPECT_EQ(Energy()["currentValue"].toInt(), 1 + economy.energyVideosPerPeriod);

    now += Day;
    EXPECT_EQ(Energy()["currentValue"].toInt(), economy.maxEnergy);
    EXPECT_EQ(Energy()["durationToNextRevive"].toInt(-1), 0);
    EXPECT_EQ(watch(100).status, 200);
}

TEST_F(Shop, EveryPictureThatAProductNamesIsServed) {
    for (const char* tag : {"shop-coin-packages", "offer", "awards", "league-rewards"}) {
        const QJsonArray products = Products(tag);
        EXPECT_FALSE(products.isEmpty()) << tag;
        for (const QJsonValue product : products)
            EXPECT_TRUE(server->Handle({"GET", product["image"].toString()}).body.startsWith("<svg")) << tag;
    }
}

} // namespace
} // namespace DevServer
