// Fuzzes the version comparison of the update check,
// UpdateCheck::isNewerVersion.
//
// Input: the published version, a NUL byte, the own version (UTF-8). Without
// a NUL byte the own version is empty.

#include "update/updatecheck.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const char *nul = static_cast<const char *>(std::memchr(bytes, 0, size));
    const std::size_t firstSize = nul ? std::size_t(nul - bytes) : size;
    const QString published = QString::fromUtf8(bytes, qsizetype(firstSize));
    const QString own = nul ? QString::fromUtf8(nul + 1, qsizetype(size - firstSize - 1)) : QString();

    bool valid = false;
    const bool newer = UpdateCheck::isNewerVersion(published, own, &valid);
    bool validBack = false;
    const bool older = UpdateCheck::isNewerVersion(own, published, &validBack);

    // Being comparable does not depend on the order.
    FUZZ_CHECK(valid == validBack);
    // Nothing is newer than something it cannot be compared with.
    FUZZ_CHECK(valid || (!newer && !older));
    // Antisymmetric.
    FUZZ_CHECK(!(newer && older));
    // The result does not depend on whether validity is asked for.
    FUZZ_CHECK(UpdateCheck::isNewerVersion(published, own) == newer);

    // Nothing is newer than itself; two texts are comparable exactly when
    // each is a version on its own.
    bool publishedValid = false;
    bool ownValid = false;
    FUZZ_CHECK(!UpdateCheck::isNewerVersion(published, published, &publishedValid));
    FUZZ_CHECK(!UpdateCheck::isNewerVersion(own, own, &ownValid));
    FUZZ_CHECK(valid == (publishedValid && ownValid));
    return 0;
}
