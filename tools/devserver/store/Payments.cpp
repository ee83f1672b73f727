#include "devserver/store/Payments.h"

#include "devserver/core/Numbers.h"
#include "devserver/core/World.h"
#include "devserver/web/Web.h"

namespace DevServer {

DEVSERVER_JSON(Payment, userId, rials, status)

namespace {

constexpr int RialsPerToman = 10;
constexpr int AuthorityDigits = 24;
constexpr auto GatewayPath = "/outside/gateway/";
// With the site, not the API: a web view would not trust this server's certificate.
constexpr auto CallbackPath = "/site/api/user/payment_callback";

Response CallbackPage(const Call& call) {
    return Page(call.Query("Status") == u"OK" ? "paid.html" : "cancelled.html");
}

} // namespace

void Payments::AddRoutes(Router& router) {
    router.Add("POST", "/api/user/create_payment", Bind(this, &Payments::Create));
    const QString gateway = QString(GatewayPath) + "{}";
    router.AddOpen("GET", gateway, Bind(this, &Payments::GatewayPage));
    router.AddOpen("POST", gateway + "/pay", [this](const Call& call) { return Finish(call, Payment::Status::Paid); });
    router.AddOpen("POST", gateway + "/cancel",
                   [this](const Call& call) { return Finish(call, Payment::Status::Cancelled); });
    router.AddOpen("GET", CallbackPath, CallbackPage);
}

void Payments::Save(Json& state) const {
    state["payments"] = _payments;
}

void Payments::Load(const Json& state) {
    ReadIfPresent(state, "payments", _payments);
}

bool Payments::IsPaid(const QString& authority, int userId, int toman) const {
    const auto found = _payments.find(authority);
    return found != _payments.end() && found->second.status == Payment::Status::Paid &&
           found->second.userId == userId && found->second.rials == toman * RialsPerToman;
}

Response Payments::Create(const Call& call) {
    const int rials = call.Int("amount");
    if (rials <= 0 || call.Text("description").isEmpty() || !call.Body().contains("mobile") ||
        !call.Body().contains("email"))
        throw Malformed("not a payment");
    const QString authority = QString("A%1-%2").arg(_world.NextId()).arg(_world.RandomHex(AuthorityDigits));
    _payments[authority] = {call.Player().id, rials};
    return Envelope({{"authority", authority}, {"paymentUrl", _world.options.outsideOrigin + GatewayPath + authority}});
}

Response Payments::GatewayPage(const Call& call) {
    const Payment& payment = Get(call.PathText());
    return Page("gateway.html", {{"authority", call.PathText()}, {"toman", Grouped(payment.rials / RialsPerToman)}});
}

Response Payments::Finish(const Call& call, Payment::Status status) {
    Payment& payment = Get(call.PathText());
    if (payment.status == Payment::Status::Open)
        payment.status = status;
    Response redirect{.status = 303, .contentType = "text/plain"};
    redirect.location = _world.options.siteOrigin + CallbackPath + "?Authority=" + call.PathText() +
                        (payment.status == Payment::Status::Paid ? "&Status=OK" : "&Status=NOK");
    return redirect;
}

Payment& Payments::Get(const QString& authority) {
    const auto found = _payments.find(authority);
    if (found == _payments.end())
        throw NotFound("there is no such payment");
    return found->second;
}

} // namespace DevServer
