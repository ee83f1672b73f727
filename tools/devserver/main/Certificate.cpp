/*
 * Makes a fresh RSA key and a certificate that the same key signs, and hands both back as PEM text
 * together with the bare public key in Base64. Generate makes the key first, since SelfSigned puts
 * its public half in the certificate and signs with the private one. The OpenSSL calls go through
 * Check, so a failed step ends in an exception and the owning pointers free what was made so far.
 */
#include "devserver/main/Certificate.h"

#include <QRandomGenerator>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace DevServer {
namespace {

constexpr unsigned KeyBits = 2048;
constexpr int LifeInDays = 3650;

// The function that frees the object is given at construction, because OpenSSL has a different one
// for each type.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a certificate");
}

// The certificate stands as both issuer and subject in the context, as it signs itself.
// X509_add_ext stores a copy, so the extension made here is still ours to free; -1 appends it.
void AddExtension(X509* certificate, int kind, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, kind, value), X509_EXTENSION_free);
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> SelfSigned(EVP_PKEY* key) {
    Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    Check(certificate && X509_set_version(certificate, X509_VERSION_3) && X509_set_pubkey(certificate, key));
    Check(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64()));
    // Valid from a day ago, so that a clock running somewhat behind does not find it not yet
    // valid.
    Check(X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) &&
          X509_time_adj_ex(X509_getm_notAfter(certificate), LifeInDays, 0, nullptr));

    static constexpr unsigned char CommonName[] = "Tessaron dev server";
    // This points into the certificate, so the entry added below changes it in place. The issuer
    // is then set to the same name, which a self-signed certificate needs.
    X509_NAME* name = X509_get_subject_name(certificate);
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, CommonName, -1, -1, 0) &&
          X509_set_issuer_name(certificate, name));
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // Signing comes last because the signature covers all the fields set above. The result is the
    // signature's size, hence the comparison with 0.
    Check(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owned;
}

template <typename Write>
QByteArray Written(Write write) {
    const Owned<BIO> buffer(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(buffer && write(buffer.get()));
    char* data = nullptr;
    // The bytes still belong to the buffer; the returned array copies them before the buffer is
    // freed.
    const long size = BIO_get_mem_data(buffer.get(), &data);
    return {data, size};
}

// The first call, without a target, just measures. The second writes and moves `end` past the last
// byte, which is why it gets a pointer of its own. For an RSA key the result is the PKCS #1 form.
QByteArray Pkcs1PublicKey(const EVP_PKEY* key) {
    QByteArray der(i2d_PublicKey(key, nullptr), Qt::Uninitialized);
    auto* end = reinterpret_cast<unsigned char*>(der.data());
    Check(i2d_PublicKey(key, &end) > 0);
    return der;
}

} // namespace

Certificate Certificate::Generate() {
    const Owned<EVP_PKEY> key(EVP_RSA_gen(KeyBits), EVP_PKEY_free);
    Check(key != nullptr);
    const Owned<X509> certificate = SelfSigned(key.get());
    return {
        .certificatePem = Written([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
        .privateKeyPem = Written(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
        .pinnedKey = Pkcs1PublicKey(key.get()).toBase64(),
    };
}

} // namespace DevServer
