/*
 * Decides from the first bytes what kind of document the input is and hands it to the matching
 * reader, or refuses it with a cause. A zip needs a second step: it is opened under the limits,
 * and the entries it holds tell OOXML from OpenDocument.
 */
#include "leitura/documento.h"

#include "cp1252/texto.h"
#include "leitura/mensagens.h"
#include "leitura/odf_documento.h"
#include "leitura/ooxml_documento.h"
#include "leitura/pacote_zip.h"

namespace quizarno::leitura {
namespace {}  // namespace

TipoDocumento TipoDeDocumento(std::string_view b) {
    // The three signatures a zip can begin with: a first entry, the end record of an empty
    // archive, and the marker of a split one.
    if (b.starts_with("PK\x03\x04") || b.starts_with("PK\x05\x06") || b.starts_with("PK\x07\x08"))
        return TipoDocumento::Pacote;
    if (b.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return TipoDocumento::Ole;
    if (b.starts_with("\xEF\xBB\xBF"))
        b.remove_prefix(3);
    b = cp1252::AparaEsquerda(b);
    // Both the element and the namespace must appear within these 4096 bytes, so a long text is
    // not searched to its end.
    const std::string_view inicio = b.substr(0, 4096);
    if (b.starts_with("<") && inicio.find("<office:document") != std::string_view::npos &&
        inicio.find("urn:oasis:names:tc:opendocument:xmlns:office:1.0") != std::string_view::npos)
        return TipoDocumento::OdfPlano;
    return TipoDocumento::Nenhum;
}

BancoLido LerDocumento(std::string_view bytes, const LimitesPacote& limites) {
    switch (TipoDeDocumento(bytes)) {
        case TipoDocumento::Ole:
            return Recusado(Mensagem(kCausaOle));
        case TipoDocumento::OdfPlano:
            return LerOdfPlano(bytes, limites);
        case TipoDocumento::Nenhum:
            return Recusado(Mensagem(kCausaSemDocumento));
        case TipoDocumento::Pacote:
            break;
    }
    Texto erro;
    const auto pacote = PacoteZip::Abrir(bytes, limites, erro);
    if (!pacote)
        return Recusado(std::move(erro));
    // OOXML is tried first, so a package with entries of both kinds goes to LerOoxml.
    if (pacote->Tem("_rels/.rels") || pacote->Tem("word/document.xml"))
        return LerOoxml(*pacote);
    if (pacote->Tem("mimetype") || pacote->Tem("content.xml"))
        return LerOdf(*pacote);
    return Recusado(Mensagem(kCausaSemDocumento));
}

}  // namespace quizarno::leitura
