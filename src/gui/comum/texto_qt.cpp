#include "comum/texto_qt.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <vector>

#include "cp1252/conversao.h"
#include "cp1252/referencia.h"

namespace quizarno::gui {
namespace {

// ParaCp1252; `produzidas`, when given, receives the offsets in the result where a character became
// a reference.
cp1252::Texto Codifica(const QString& texto, std::vector<std::size_t>* produzidas) {
    cp1252::Texto r;
    r.reserve(static_cast<std::size_t>(texto.size()));
    const QChar* u = texto.constData();
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i].unicode();
        if (c == u'\r') {
            if (i + 1 < n && u[i + 1] == u'\n')
                ++i;
            r += cp1252::kCrLf;
            continue;
        }
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            r += cp1252::kCrLf;
            continue;
        }
        if (c == QChar::ObjectReplacementCharacter)
            continue;  // pictures and other embedded objects have no text
        char32_t codigo = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && u[i + 1].isLowSurrogate())
            codigo = QChar::surrogateToUcs4(c, u[++i].unicode());
        else if (QChar::isSurrogate(c))
            codigo = 0xFFFD;
        const std::size_t antes = r.size();
        cp1252::AcrescentaCodigo(r, codigo);
        if (produzidas != nullptr && r.size() - antes > 1)
            produzidas->push_back(antes);
    }
    return r;
}

struct Achada {
    std::size_t pos;
    char32_t codigo;
};

std::vector<Achada> Referencias(std::string_view texto) {
    std::vector<Achada> achadas;
    for (std::size_t i = texto.find('&'); i != std::string_view::npos; i = texto.find('&', i + 1))
        if (const auto r = cp1252::LerReferencia(texto, i))
            achadas.push_back({i, r->codigo});
    return achadas;
}

// `digitadas`, when given, says for each reference of `texto` in order whether it is shown as typed.
QString Decodifica(std::string_view texto, bool manterCrLf, const std::vector<bool>* digitadas) {
    // Every byte gives at most one UTF-16 unit, and a reference fewer than its own length.
    QString q(static_cast<qsizetype>(texto.size()), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(q.data());
    qsizetype k = 0;
    std::size_t referencia = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto b = static_cast<unsigned char>(texto[i]);
        if (b == '&') {
            if (const auto r = cp1252::LerReferencia(texto, i)) {
                const bool digitada = digitadas != nullptr && (*digitadas)[referencia];
                ++referencia;
                if (!digitada) {
                    if (QChar::requiresSurrogates(r->codigo)) {
                        d[k++] = QChar::highSurrogate(r->codigo);
                        d[k++] = QChar::lowSurrogate(r->codigo);
                    } else {
                        d[k++] = static_cast<char16_t>(r->codigo);
                    }
                    i += r->tamanho - 1;
                    continue;
                }
                // A typed reference is plain ASCII text with no "&" after its first byte.
            }
        }
        if (b == '\r' && !manterCrLf) {
            if (i + 1 < texto.size() && texto[i + 1] == '\n')
                ++i;
            d[k++] = u'\n';
            continue;
        }
        d[k++] = static_cast<char16_t>(cp1252::ParaUnicode(b));
    }
    q.truncate(k);
    return q;
}

// Which references of the core's `novo` the user typed in `atual`; empty when the core did not keep
// the references of `antigo` (= ParaCp1252(atual)) in their order, and then all show as characters.
std::vector<bool> Digitadas(std::string_view antigo, const std::vector<std::size_t>& produzidas,
                            std::string_view novo) {
    const std::vector<Achada> antes = Referencias(antigo);
    const std::vector<Achada> depois = Referencias(novo);
    const bool mesmas = std::equal(antes.begin(), antes.end(), depois.begin(), depois.end(),
                                   [](const Achada& a, const Achada& b) { return a.codigo == b.codigo; });
    std::vector<bool> digitadas;
    if (!mesmas)
        return digitadas;
    for (const Achada& a : antes)
        digitadas.push_back(!std::binary_search(produzidas.begin(), produzidas.end(), a.pos));
    return digitadas;
}

// The text to put back into a box that holds `atual`; nothing when the box already holds `novo`.
std::optional<QString> Devolvido(const QString& atual, std::string_view novo) {
    std::vector<std::size_t> produzidas;
    const cp1252::Texto antigo = Codifica(atual, &produzidas);
    if (antigo == novo)
        return std::nullopt;
    const std::vector<bool> digitadas = Digitadas(antigo, produzidas, novo);
    return Decodifica(novo, false, digitadas.empty() ? nullptr : &digitadas);
}

}  // namespace

cp1252::Texto ParaCp1252(const QString& texto) {
    return Codifica(texto, nullptr);
}

cp1252::Texto TextoDoDocumento(const QTextDocument& documento) {
    return ParaCp1252(documento.toRawText());
}
cp1252::Texto TextoDaCaixa(const QTextEdit& caixa) {
    return TextoDoDocumento(*caixa.document());
}
cp1252::Texto TextoDaCaixa(const QPlainTextEdit& caixa) {
    return TextoDoDocumento(*caixa.document());
}
cp1252::Texto TextoDaCaixaLinha(const QLineEdit& caixa) {
    return ParaCp1252(caixa.text());
}

QString ParaQStringCrLf(std::string_view texto) {
    return Decodifica(texto, true, nullptr);
}

QString ParaQString(std::string_view texto) {
    return Decodifica(texto, false, nullptr);
}

void PorTexto(QTextEdit& caixa, std::string_view texto) {
    caixa.setPlainText(ParaQString(texto));
}
void PorTexto(QPlainTextEdit& caixa, std::string_view texto) {
    caixa.setPlainText(ParaQString(texto));
}

void DevolverTexto(QTextEdit& caixa, std::string_view texto) {
    if (const auto novo = Devolvido(caixa.document()->toRawText(), texto))
        caixa.setPlainText(*novo);
}

void DevolverTexto(QLineEdit& caixa, std::string_view texto) {
    if (const auto novo = Devolvido(caixa.text(), texto))
        caixa.setText(*novo);
}

QString ComoFrase(QString texto) {
    if (!texto.isEmpty()) {
        texto[0] = texto.at(0).toUpper();
    }
    return texto;
}

}  // namespace quizarno::gui
