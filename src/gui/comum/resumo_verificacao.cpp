/*
 * Turns the findings of a checked quiz into sentences for a teacher: a headline, remarks that
 * follow from it, and one line for each question with a problem. ResumirVerificacao goes through
 * the questions once, puts each refused one in a single slot of the category table and sends
 * messages through PalavrasDoProfessor. It then reads the file's own findings and picks the
 * headline by weight: refused questions first, then errors of the file, then warnings. Nothing is
 * kept between calls except the compiled patterns.
 */
#include "comum/resumo_verificacao.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <utility>

#include "comum/texto_qt.h"
#include "quiz/verificacao.h"

namespace quizarno::gui {

namespace {

// One error is enough; a question with warnings alone, or with no findings, gives false.
bool TemErro(const quiz::Questao& q) {
    return std::any_of(q.achados.begin(), q.achados.end(),
                       [](const comum::Achado& a) { return a.gravidade == comum::Gravidade::Erro; });
}

// Imported without an answer at 100% (a question refused for another reason says that reason).
bool SemCorreta(const quiz::Questao& q) {
    return q.importada && quiz::SemRespostaCerta(q);
}

// The count is looked at only when `lida` is set; then 0 or 1 fits and 2 does not.
bool MenosDeDuas(const quiz::Questao& q) {
    return q.lida && q.escritas < 2;
}

// Why Moodle would refuse a question, in the order they are told; a question is counted under the first
// that fits it, and under "outro erro" when none does.
struct Categoria {
    // Follows a count in the headline ("15 com menos de 2 alternativas") and stands alone in a
    // detail line, so it has to read well in both.
    const char* nome;
    const char* conselho;
    // A plain function pointer, which lets the table below be constexpr.
    bool (*cabe)(const quiz::Questao&);
};
// The order is the priority: a question without a right answer that also has one alternative
// counts under the first entry alone. The counters are sized from this table, so a new entry needs
// no other change.
constexpr std::array kCategorias = {
    Categoria{"sem alternativa correta", "confira o gabarito", SemCorreta},
    Categoria{"com menos de 2 alternativas", "acrescente as alternativas", MenosDeDuas},
};
constexpr const char* kOutroErro = "com outro erro";

// A list shows at most this many lines; the rest is counted.
constexpr qsizetype kMaximoDetalhes = 2000;

// Only 1 takes the singular: 1 gives "1 erro", while 0 and 2 give "0 erros" and "2 erros".
QString Plural(std::size_t n, const char* singular, const char* plural) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? singular : plural));
}

QString Lugar(const quiz::Questao& q, std::size_t indice, const std::vector<LugarNoBanco>* lugares) {
    if (lugares != nullptr && indice < lugares->size()) {
        const LugarNoBanco& l = (*lugares)[indice];
        const QString numero = l.numero.isEmpty() ? QString::number(indice + 1) : l.numero;
        return l.linha > 0 ? QStringLiteral("Questão %1 (linha %2 do banco)").arg(numero).arg(l.linha)
                           : QStringLiteral("Questão %1").arg(numero);
    }
    return q.nome.empty() ? QStringLiteral("Questão %1 do arquivo").arg(q.numero)
                          : QString::fromUtf8(q.nome.data(), static_cast<qsizetype>(q.nome.size()));
}

}  // namespace

// The order of the steps matters, since later patterns would eat what earlier ones need. `Resposta
// com fraction="50" (<answer>): detalhe` loses ": detalhe", becomes `Resposta com nota 50%
// (<answer>)`, and ends as "Resposta com nota 50%".
QString PalavrasDoProfessor(std::string_view mensagem) {
    QString texto = ParaQString(mensagem);
    // The first clause says what is wrong; what follows the colon speaks of Moodle's XML.
    const qsizetype doisPontos = texto.indexOf(QStringLiteral(": "));
    // Strictly above 0, so a message that begins with ": " is not cut down to nothing.
    if (doisPontos > 0) {
        texto.truncate(doisPontos);
    }
    static const QRegularExpression fracao(QStringLiteral("fraction=\"([^\"]*)\""));
    // Matches only brackets holding "<", "=" or a quote: "(<answer>)" goes, "(ver gabarito)"
    // stays.
    static const QRegularExpression parentesesXml(QStringLiteral("\\s*\\([^()]*[<=\"][^()]*\\)"));
    // A letter must follow "<" or "</", so a comparison such as "a < 2" is not taken for a tag.
    static const QRegularExpression marca(QStringLiteral("</?[A-Za-z][^>]*>"));
    static const QRegularExpression versoes(QStringLiteral("\\s*\\(?vers[õo]es at[ée] a \\d+[^,;:)]*\\)?"));
    static const QRegularExpression brancos(QStringLiteral("\\s{2,}"));
    // The fields a teacher knows by name.
    static const std::array<std::pair<const char*, const char*>, 4> kCampos = {{
        {"de <questiontext>", "do enunciado"},
        {"<questiontext>", "o enunciado"},
        {"de <generalfeedback>", "do feedback geral"},
        {"<generalfeedback>", "o feedback geral"},
    }};
    // Runs before the tags are removed, and with the "de" forms first; otherwise "de
    // <questiontext>" would come out as "de o enunciado".
    for (const auto& [xml, nome] : kCampos) {
        texto.replace(QString::fromUtf8(xml), QString::fromUtf8(nome));
    }
    // Comes before the bracket removal: `(fraction="50")` turns into "(nota 50%)", which no longer
    // looks like XML and is kept.
    texto.replace(fracao, QStringLiteral("nota \\1%"));
    texto.remove(parentesesXml);
    texto.remove(versoes);
    texto.remove(marca);
    // The removals can leave two spaces where a word or bracket stood.
    texto.replace(brancos, QStringLiteral(" "));
    return texto.trimmed();
}

QString ContagemDeProblemas(const comum::Achados& achados) {
    const auto erros =
        static_cast<std::size_t>(std::count_if(achados.begin(), achados.end(), [](const comum::Achado& a) {
            return a.gravidade == comum::Gravidade::Erro;
        }));
    // Whatever is not an error counts as a warning, so the two counts add up to the size of the
    // list.
    const std::size_t avisos = achados.size() - erros;
    QStringList partes;
    if (erros > 0) {
        partes << Plural(erros, "erro", "erros");
    }
    if (avisos > 0) {
        partes << Plural(avisos, "aviso", "avisos");
    }
    return partes.isEmpty() ? QStringLiteral("nenhum problema") : partes.join(QStringLiteral(", "));
}

ResumoVerificacao ResumirVerificacao(const quiz::Quiz& verificado, const std::vector<LugarNoBanco>* lugares) {
    if (lugares != nullptr && lugares->size() != verificado.questoes.size()) {
        lugares = nullptr;  // not the same questions: the quiz's own numbers are told
    }
    ResumoVerificacao r;
    // One slot more than the table has entries; the last counts the refusals that fit no category.
    std::vector<std::size_t> porCategoria(kCategorias.size() + 1, 0);
    std::size_t recusadas = 0;
    std::size_t comAviso = 0;
    std::size_t importadas = 0;
    qsizetype omitidos = 0;
    // Past the limit a line is only counted: 2003 lines keep the first 2000 and end with "… e mais
    // 3."
    auto detalhe = [&](QString linha) {
        if (r.detalhes.size() < kMaximoDetalhes) {
            r.detalhes << std::move(linha);
        } else {
            ++omitidos;
        }
    };
    for (std::size_t i = 0; i < verificado.questoes.size(); ++i) {
        const quiz::Questao& q = verificado.questoes[i];
        // Counted before the early exit below, since a question without findings can be imported
        // too.
        importadas += q.importada ? 1 : 0;
        if (q.achados.empty()) {
            continue;
        }
        QStringList ditos;
        if (TemErro(q)) {
            ++recusadas;
            std::size_t c = 0;
            // Stops at the first category that fits; reaching the table's size selects the extra
            // slot.
            while (c < kCategorias.size() && !kCategorias[c].cabe(q)) {
                ++c;
            }
            ++porCategoria[c];
            if (c < kCategorias.size()) {
                ditos << QStringLiteral("%1 — %2").arg(QString::fromUtf8(kCategorias[c].nome),
                                                       QString::fromUtf8(kCategorias[c].conselho));
            }
        } else {
            ++comAviso;
        }
        // The other findings, each once, in the teacher's words; those of the category already told
        // are not repeated.
        for (const comum::Achado& a : q.achados) {
            const bool erro = a.gravidade == comum::Gravidade::Erro;
            if (erro && !ditos.isEmpty()) {
                continue;
            }
            const QString dito =
                (erro ? QString() : QStringLiteral("aviso: ")) + PalavrasDoProfessor(a.mensagem);
            // Compared after the rewording, so messages that differ only in the removed XML are
            // told once.
            if (!ditos.contains(dito)) {
                ditos << dito;
            }
        }
        detalhe(Lugar(q, i, lugares) + QStringLiteral(": ") + ditos.join(QStringLiteral("; ")));
    }

    // The file's own errors speak only when no question explains them (they name the questions again).
    QStringList doArquivo;
    std::size_t avisosDoArquivo = 0;
    for (const comum::Achado& a : verificado.achados) {
        if (a.gravidade == comum::Gravidade::Erro) {
            doArquivo << PalavrasDoProfessor(a.mensagem);
        } else {
            ++avisosDoArquivo;
            detalhe(QStringLiteral("O arquivo: aviso: ") + PalavrasDoProfessor(a.mensagem));
        }
    }
    const std::size_t total = verificado.questoes.size();
    if (recusadas > 0) {
        QStringList partes;
        // The bound is inclusive to reach the extra slot, which is named by kOutroErro.
        for (std::size_t c = 0; c <= kCategorias.size(); ++c) {
            if (porCategoria[c] > 0) {
                partes << QStringLiteral("%1 %2")
                              .arg(porCategoria[c])
                              .arg(QString::fromUtf8(c < kCategorias.size() ? kCategorias[c].nome
                                                                            : kOutroErro));
            }
        }
        r.titulo = QStringLiteral("O Moodle recusaria %1: %2.")
                       .arg(Plural(recusadas, "questão", "questões"), partes.join(QStringLiteral(", ")));
    } else if (!doArquivo.isEmpty()) {
        r.titulo = QStringLiteral("O Moodle recusaria o arquivo: %1.").arg(doArquivo.constFirst());
        for (const QString& d : doArquivo) {
            detalhe(QStringLiteral("O arquivo: ") + d);
        }
    }
    // With no questions at all there is no share to tell, so the sentence is left out.
    if (!verificado.aceito && total > 0 && (recusadas > 0 || !doArquivo.isEmpty())) {
        r.observacoes << (importadas == 0
                              ? QStringLiteral(
                                    "Como está, o Moodle não importaria nenhuma questão do arquivo.")
                              : QStringLiteral("Como está, o Moodle importaria só %1 das %2 questões.")
                                    .arg(importadas)
                                    .arg(total));
    }
    const std::size_t avisos = comAviso + avisosDoArquivo;
    if (avisos > 0) {
        // The file's own warnings are put into words only when no question has one.
        const QString quantos = comAviso > 0 ? Plural(comAviso, "questão com aviso", "questões com aviso")
                                             : Plural(avisosDoArquivo, "aviso", "avisos");
        // An empty headline here means nothing was refused, so the warnings take its place;
        // otherwise they go below it.
        if (r.titulo.isEmpty()) {
            r.titulo = QStringLiteral("O Moodle importaria %1, mas há %2 para conferir.")
                           .arg(total == 1 ? QStringLiteral("a questão")
                                           : QStringLiteral("as %1 questões").arg(total),
                                quantos);
        } else {
            r.observacoes
                << QStringLiteral("Além disso, %1: o Moodle importa, mas vale conferir.").arg(quantos);
        }
    }
    if (omitidos > 0) {
        // Appended directly, because `detalhe` would count this line among the omitted ones.
        r.detalhes << QStringLiteral("… e mais %1.").arg(omitidos);
    }
    return r;
}

}  // namespace quizarno::gui
