/*
 * Builds an archive in a libzip buffer that grows in memory, adds the parts in the caller's order,
 * and closes it so that libzip writes the bytes there, then reads that buffer back into a string.
 * A part that cannot be added, or a failed close, gives an empty string and not a partial archive.
 */
#include "leitura/zip_em_memoria.h"

#include <zip.h>

namespace quizarno::leitura {

std::string ZipEmMemoria(const Partes& partes) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* destino = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_error_fini(&ze);
    if (!destino)
        return {};
    zip_error_init(&ze);
    zip_t* z = zip_open_from_source(destino, ZIP_TRUNCATE, &ze);
    zip_error_fini(&ze);
    std::string r;
    if (z) {
        zip_source_keep(destino);  // read back after zip_close, which drops the archive's own reference
        bool ok = true;
        for (const auto& [nome, bytes] : partes) {
            // libzip copies nothing: the parts outlive zip_close, where the data is read.
            zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
            const zip_int64_t i = s ? zip_file_add(z, nome.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
            if (i < 0) {
                // A source passes to the archive only when zip_file_add succeeds, so after a
                // failure it is still ours to free.
                zip_source_free(s);
                ok = false;
                break;
            }
            zip_set_file_compression(z, static_cast<zip_uint64_t>(i),
                                     nome == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        }
        if (!ok || zip_close(z) != 0) {
            // A failed zip_close leaves the archive open: zip_discard releases it with its
            // reference to destino, and the next call drops the one taken by zip_source_keep.
            zip_discard(z);
            zip_source_free(destino);
            return {};
        }
        zip_stat_t st;
        if (zip_source_stat(destino, &st) == 0 && zip_source_open(destino) == 0) {
            r.resize(static_cast<std::size_t>(st.size));
            const zip_int64_t n = zip_source_read(destino, r.data(), r.size());
            r.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
            zip_source_close(destino);
        }
    }
    zip_source_free(destino);
    return r;
}

}  // namespace quizarno::leitura
