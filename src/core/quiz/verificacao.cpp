#include "quiz/verificacao.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "comum/decimal.h"
#include "cp1252/conversao.h"
#include "quiz/erro_xml.h"
#include "quiz/leitor.h"
#include "quiz/php.h"
#include "quiz/regras.h"
#include "quiz/tex.h"

namespace quizarno::quiz {

using comum::Achado;
using comum::Achados;
using comum::Gravidade;
using cp1252::Texto;

// The start of the findings about grades that cannot give a full mark (plain ASCII, the same in
// Windows-1252 and UTF-8).
constexpr std::string_view kSemCerta = "nenhuma alternativa vale 100%";
constexpr std::string_view kSomaErrada = "as notas positivas somam";

bool Questao::Falha() const {
    // No correct answer is an error Moodle saves the question with: the one error that does not keep the
    // question out.
    return !lida || std::any_of(achados.begin(), achados.end(), [](const Achado& a) {
        return a.gravidade == Gravidade::Erro && !a.mensagem.starts_with(kSemCerta);
    });
}

Achados TodosOsAchados(const Quiz& quiz) {
    Achados todos;
    for (const Achado& a : quiz.achados)
        if (a.linha > 0)
            todos.push_back(a);
    for (const Questao& q : quiz.questoes)
        todos.insert(todos.end(), q.achados.begin(), q.achados.end());
    for (const Achado& a : quiz.achados)
        if (a.linha == 0)
            todos.push_back(a);
    return todos;
}

namespace {

// Grades Moodle accepts for an answer (question_bank::fraction_options_full), as fractions.
constexpr double kNotasPositivas[] = {1.0,       0.9,       0.8333333, 0.8,       0.75, 0.7,  0.6666667,
                                      0.6,       0.5,       0.4,       0.3333333, 0.3,  0.25, 0.2,
                                      0.1666667, 0.1428571, 0.125,     0.1111111, 0.1,  0.05};

bool NotaPermitida(double f) {
    if (std::abs(f) < 0.00001)
        return true;
    for (double n : kNotasPositivas)
        if (std::abs(f - n) < 0.00001 || std::abs(f + n) < 0.00001)
            return true;
    return false;
}

// The allowed grade nearest to f, written as a fraction attribute ("33.33333").
std::string NotaMaisProxima(double f) {
    double melhor = 0;
    for (double n : kNotasPositivas)
        for (double candidata : {n, -n})
            if (std::abs(f - candidata) < std::abs(f - melhor))
                melhor = candidata;
    std::string s = comum::EscreverDecimal(melhor * 100, 'f', 5);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// PHP's round($x, 2): half away from zero, after rounding to 15 significant digits.
double Arredonda2(double x) {
    return std::round(comum::LerDecimal(comum::EscreverDecimal(x * 100, 'g', 15))->valor) / 100;
}

// The best grade among the answers Moodle saves (those with text); -1 when none has text.
double MelhorNota(const QuestaoLida& q) {
    double melhor = -1;
    for (const Resposta& r : q.respostas)
        if (!r.EmBranco())
            melhor = std::max(melhor, r.fracao);
    return melhor;
}

// A percentage for a message: "0", "50", "33.33333".
std::string Porcento(double fracao) {
    return comum::EscreverDecimal(fracao * 100, 'g', 7);
}

std::string Bytes(std::size_t n) {
    const std::string d = std::to_string(n);
    std::string r;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0)
            r += '.';
        r += d[i];
    }
    return r;
}

// "2,4 MB", "512 KB", "1.000 bytes".
std::string Tamanho(std::size_t n) {
    if (n < 1024)
        return Bytes(n) + " bytes";
    const bool mega = n >= 1024 * 1024;
    std::string s =
        comum::EscreverDecimal(static_cast<double>(n) / (mega ? 1024.0 * 1024.0 : 1024.0), 'f', 1);
    std::replace(s.begin(), s.end(), '.', ',');
    if (s.ends_with(",0"))
        s.resize(s.size() - 2);
    return s + (mega ? " MB" : " KB");
}

// "2, 5 e 9" (at most 10 numbers, then "…").
std::string ListaDeNumeros(const std::vector<std::size_t>& ns) {
    std::string r;
    for (std::size_t i = 0; i < ns.size() && i < 10; ++i) {
        if (i > 0)
            r += (i + 1 == ns.size()) ? " e " : ", ";
        r += std::to_string(ns[i]);
    }
    if (ns.size() > 10)
        r += ", …";
    return r;
}

std::string Contagem(std::size_t n, std::string_view singular, std::string_view plural) {
    return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

void DoArquivo(Quiz& quiz, Gravidade g, std::size_t linha, const std::string& utf8) {
    quiz.achados.push_back(Achado{linha, {}, g, cp1252::DeUtf8(utf8)});
}

void DaQuestao(Questao& q, Gravidade g, std::size_t linha, const std::string& utf8) {
    q.achados.push_back(Achado{linha, std::to_string(q.numero), g, cp1252::DeUtf8(utf8)});
}

bool AbortaSe(Quiz& quiz, const std::vector<std::size_t>& culpadas, std::string_view motivo) {
    if (culpadas.empty())
        return false;
    const bool uma = culpadas.size() == 1;
    DoArquivo(quiz, Gravidade::Erro, 0,
              "o Moodle recusa o arquivo inteiro por causa " +
                  std::string(uma ? "da questão " : "das questões ") + ListaDeNumeros(culpadas) + " (" +
                  std::string(motivo) + "): nenhuma questão é importada; corrija " +
                  (uma ? "essa questão (ou deixe-a de fora)" : "essas questões (ou deixe-as de fora)") +
                  " e importe de novo");
    return true;
}

}  // namespace

namespace regras {

Resumo ConferirQuestao(QuestaoLida& q, const Leitura& leitura, const OpcoesVerificacao& o,
                       bool depoisDaParada) {
    Resumo r;
    r.errosDeLeitura = leitura.erros > 0;
    r.fatal = leitura.fatal.has_value();
    if (r.fatal) {
        // Its reading stopped at the error: the rest of it is unknown.
    } else if (!q.lida) {
        DaQuestao(q, Gravidade::Erro, q.linha,
                  "questão do tipo \"" + (q.tipo.empty() ? std::string("(sem tipo)") : q.tipo) +
                      "\": o Quizarno confere só questões de múltipla escolha (multichoice); confira esta no "
                      "próprio Moodle");
    } else {
        // Every grade must be one of Moodle's.
        for (std::size_t k = 0; k < q.respostas.size(); ++k) {
            const Resposta& resp = q.respostas[k];
            if (NotaPermitida(resp.fracao))
                continue;
            r.notaForaDaLista = true;
            DaQuestao(
                q, Gravidade::Erro, resp.linha,
                "a alternativa " + Letra(k) + " tem fraction=\"" + resp.fracaoEscrita.value_or("") +
                    "\", que não está na lista de notas do Moodle (100, 90, 83.33333, 80, 75, 70, 66.66667, "
                    "60, 50, 40, 33.33333, 30, 25, 20, 16.66667, 14.28571, 12.5, 11.11111, 10, 5, 0 e os "
                    "negativos): o Moodle recusa o arquivo inteiro; use " +
                    NotaMaisProxima(resp.fracao) + " ou outro valor da lista");
        }
        // A one-answer question whose best choice is under 100%, or a several-answer one whose positive
        // grades do not add up to 100%: Moodle only raises a notice its import never reads, and keeps the
        // question as it is. The first kind is an error (no student can answer it right); the second a
        // warning.
        const double melhor = MelhorNota(q);
        double soma = 0;
        for (const Resposta& resp : q.respostas)
            if (!resp.EmBranco())
                soma += std::max(0.0, resp.fracao);
        const std::size_t linha = q.respostas.empty() ? q.linha : q.respostas.front().linha;
        q.semRespostaCerta = SemRespostaCerta(q);
        if (melhor < 0) {
            // No saved choice: the two-choice rule speaks for it.
        } else if (q.semRespostaCerta) {
            DaQuestao(q, Gravidade::Erro, linha,
                      std::string(kSemCerta) + " (a melhor vale " + Porcento(melhor) +
                          "%): o Moodle importa a questão assim mesmo, sem resposta certa, e nenhum aluno "
                          "consegue acertá-la; marque a alternativa certa com fraction=\"100\" (ou deixe a "
                          "questão de fora)");
        } else if (!q.unica && Arredonda2(soma) != 1) {
            DaQuestao(q, Gravidade::Aviso, linha,
                      std::string(kSomaErrada) + " " + Porcento(Arredonda2(soma)) +
                          "%, não 100% (questão de várias respostas): o Moodle importa a questão assim "
                          "mesmo, e " +
                          (Arredonda2(soma) < 1 ? "nenhum aluno chega à nota inteira"
                                                : "o aluno chega à nota inteira sem marcar todas as certas") +
                          "; ajuste as frações para somarem 100");
        }
        // Moodle imports a formula it cannot typeset as it is: the student sees its TeX.
        const auto confere = [&q](const Campo& c, const std::string& onde) {
            for (const ProblemaTex& p : ConferirTex(c.texto))
                DaQuestao(q, Gravidade::Aviso, c.linha ? c.linha : q.linha,
                          "a fórmula \"" + p.tex + "\" " + onde + " não será composta (" + p.motivo +
                              "): o aluno verá o TeX como está escrito; corrija a fórmula");
        };
        confere(q.enunciado, "no texto da questão");
        for (const Resposta& resp : q.respostas)
            confere(resp.texto,
                    "na alternativa " + resp.texto.rotulo.substr(resp.texto.rotulo.find(' ') + 1));
        confere(q.feedbackGeral, "no feedback geral");
        // Saving: a question with fewer than two <answer> elements stops the import there.
        if (q.respostas.size() < 2) {
            r.menosDeDuas = true;
            const std::string quantas = q.respostas.empty() ? "nenhuma alternativa" : "só 1 alternativa";
            DaQuestao(q, Gravidade::Erro, q.linha,
                      quantas + (depoisDaParada
                                     ? " (<answer>): o Moodle exige pelo menos 2; acrescente as alternativas"
                                     : " (<answer>): o Moodle exige pelo menos 2; importa as questões "
                                       "anteriores e para aqui, sem importar esta nem as seguintes; "
                                       "acrescente as alternativas"));
        } else {
            const auto salvas = static_cast<std::size_t>(std::count_if(
                q.respostas.begin(), q.respostas.end(), [](const Resposta& x) { return !x.EmBranco(); }));
            if (salvas < 2)
                DaQuestao(
                    q, Gravidade::Aviso, q.linha,
                    "só " + std::to_string(salvas) +
                        (salvas == 1 ? " alternativa não vazia" : " alternativas não vazias") +
                        ": o Moodle conta as vazias para o mínimo de 2, mas o aluno não terá o que escolher; "
                        "escreva as alternativas");
        }
    }
    // The question's findings in file order (the checks run field by field, then rule by rule).
    std::stable_sort(q.achados.begin(), q.achados.end(),
                     [](const Achado& a, const Achado& b) { return a.linha < b.linha; });
    return r;
}

void AvisoDeTamanho(Quiz& quiz, const OpcoesVerificacao& o) {
    if (quiz.tamanho > o.limiteEnvio)
        DoArquivo(
            quiz, Gravidade::Aviso, 0,
            "o arquivo tem " + Tamanho(quiz.tamanho) + " (" + Bytes(quiz.tamanho) +
                " bytes), mais que o limite de envio de " + Tamanho(o.limiteEnvio) +
                ": um Moodle com esse limite recusa o envio; divida o quiz em partes menores ou peça ao "
                "administrador do Moodle um limite maior");
}

bool RecusaPeloNome(Quiz& quiz, const OpcoesVerificacao& o) {
    if (o.nomeArquivo.empty())
        return false;
    const std::string& n = o.nomeArquivo;
    const std::size_t barra = n.find_last_of('/');
    const std::string base = barra == std::string::npos ? n : n.substr(barra + 1);
    const std::size_t ponto = base.find_last_of('.');
    std::string ext = ponto == std::string::npos ? "" : base.substr(ponto + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "xml")
        return false;
    DoArquivo(quiz, Gravidade::Erro, 0,
              "o nome do arquivo não termina em .xml: o Moodle só aceita arquivos .xml neste formato; "
              "renomeie-o para terminar em .xml");
    return true;
}

void RecusaPelaCodificacao(Quiz& quiz, unsigned char byte, std::size_t linha, std::size_t coluna) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    DoArquivo(quiz, Gravidade::Erro, linha,
              "o arquivo não está em UTF-8 (o byte " + std::string(hex) + " da coluna " +
                  std::to_string(coluna) +
                  " não é UTF-8): o Moodle recusa o arquivo inteiro; salve-o com a codificação UTF-8");
}

void TextoLongoDemais(Quiz& quiz, const SecaoLonga& secao) {
    const std::string porque =
        "o texto de <" + (secao.elemento.empty() ? std::string("text") : secao.elemento) + ">" +
        (secao.linha > 0 ? " tem " + Bytes(secao.bytes) + " bytes e" : std::string()) +
        " passa do que a biblioteca XML do Moodle lê de uma vez numa seção CDATA (cerca de 10.000.000 "
        "bytes): "
        "o Moodle recusa o arquivo inteiro; divida esse texto ou deixe a questão de fora";
    // The question the section is in: the last one to start before it.
    Questao* culpada = nullptr;
    for (Questao& q : quiz.questoes)
        if (secao.linha > 0 && q.linha <= secao.linha)
            culpada = &q;
    if (culpada == nullptr) {
        DoArquivo(quiz, Gravidade::Erro, secao.linha, porque + "; nenhuma questão é importada");
        return;
    }
    DaQuestao(*culpada, Gravidade::Erro, secao.linha, porque);
    AbortaSe(quiz, {culpada->numero}, "um texto longo demais para a biblioteca XML do Moodle");
}

void ErroDeXml(Quiz& quiz, const ArvoreXml& a) {
    DoArquivo(
        quiz, Gravidade::Erro, a.linhaErro,
        "XML malformado: " + CausaDoErroXml(a) + "; o Moodle recusa o arquivo e não importa nenhuma questão");
}

// A file in UTF-8 whose XML declaration names another encoding: the parser reads its bytes in that
// encoding, and every accented letter reaches Moodle as two wrong ones ("QuestÃ£o").
void AvisoDeDeclaracao(Quiz& quiz, std::string_view dados, bool soAscii, std::size_t linha) {
    if (!dados.starts_with("<?xml"))
        return;
    const std::string_view declaracao = dados.substr(0, dados.find("?>"));
    const std::size_t atributo = declaracao.find("encoding");
    if (atributo == std::string_view::npos)
        return;
    const std::size_t aspa = declaracao.find_first_of("\"'", atributo);
    if (aspa == std::string_view::npos)
        return;
    const std::size_t fim = declaracao.find(declaracao[aspa], aspa + 1);
    std::string nome(declaracao.substr(aspa + 1, fim == std::string_view::npos ? 0 : fim - aspa - 1));
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (nome == "utf-8" || nome == "utf8" || soAscii)
        return;
    DoArquivo(quiz, Gravidade::Aviso, linha,
              "a declaração XML diz encoding=\"" + std::string(declaracao.substr(aspa + 1, nome.size())) +
                  "\", mas o arquivo está em UTF-8: o Moodle lê cada letra acentuada como duas erradas "
                  "(\"QuestÃ£o\"); "
                  "declare encoding=\"UTF-8\" ou tire a declaração");
}

void AvisoDeElementosAbertos(Quiz& quiz, const ArvoreXml& arvore) {
    if (arvore.abertos > 0)
        DoArquivo(quiz, Gravidade::Aviso, arvore.linhaParada,
                  "o XML termina com " + std::to_string(arvore.abertos) +
                      (arvore.abertos == 1 ? " elemento aberto" : " elementos abertos") +
                      " (falta fechá-los, como </quiz> no fim): o Moodle lê só até aqui e ignora o resto");
}

std::string NaoAlcancada(std::size_t linhaParada) {
    return "o Moodle não chega a ler esta questão: o XML termina antes de fechar os elementos abertos "
           "(veja o aviso da linha " +
           std::to_string(linhaParada) + ")";
}

void Veredito(Quiz& quiz, const std::vector<Resumo>& resumos, const OpcoesVerificacao& o) {
    quiz.aceito = false;
    for (Questao& q : quiz.questoes)
        q.importada = false;
    const auto primeira = [&](bool Resumo::*campo) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < resumos.size(); ++i)
            if (resumos[i].*campo)
                return quiz.questoes[i].numero;
        return std::nullopt;
    };
    const auto todas = [&](bool Resumo::*campo) {
        std::vector<std::size_t> r;
        for (std::size_t i = 0; i < resumos.size(); ++i)
            if (resumos[i].*campo)
                r.push_back(quiz.questoes[i].numero);
        return r;
    };
    if (const auto fatal = primeira(&Resumo::fatal)) {
        DoArquivo(quiz, Gravidade::Erro, 0,
                  "o Moodle para com uma página de erro ao ler a questão " + std::to_string(*fatal) +
                      " e não importa nenhuma questão; corrija o erro dela");
        return;
    }
    if (quiz.questoes.empty()) {
        DoArquivo(quiz, Gravidade::Erro, 0,
                  "nenhuma questão no arquivo (nenhum <question> dentro de <quiz>): o Moodle para com a sua "
                  "página de erro (um TypeError do PHP) e não importa nada; acrescente as questões");
        return;
    }
    // Moodle's import process: errors met while reading stop the whole import (stop on error), then
    // grades off Moodle's list.
    if (AbortaSe(quiz, todas(&Resumo::errosDeLeitura), "erros de leitura") ||
        AbortaSe(quiz, todas(&Resumo::notaForaDaLista), "notas fora da lista do Moodle"))
        return;
    // Saving, one question at a time: a question with fewer than two <answer> elements stops it there.
    const std::optional<std::size_t> parada = primeira(&Resumo::menosDeDuas);
    for (Questao& q : quiz.questoes)
        q.importada = q.lida && (!parada || q.numero < *parada);
    if (parada) {
        const bool nenhuma = std::none_of(quiz.questoes.begin(), quiz.questoes.end(),
                                          [](const Questao& q) { return q.importada; });
        DoArquivo(quiz, Gravidade::Erro, 0,
                  "o Moodle para na questão " + std::to_string(*parada) + " (menos de 2 alternativas): " +
                      (nenhuma ? std::string("não importa nenhuma questão")
                               : std::string("importa só as anteriores a ela")) +
                      "; corrija-a e importe de novo");
    }
    // The grades that cannot give a full mark matter only in a question Moodle saves: told as each
    // question was read, they are taken back from the others.
    for (Questao& q : quiz.questoes) {
        if (q.importada)
            continue;
        q.achados.erase(std::remove_if(q.achados.begin(), q.achados.end(),
                                       [](const Achado& a) {
                                           return a.mensagem.starts_with(kSemCerta) ||
                                                  a.mensagem.starts_with(kSomaErrada);
                                       }),
                        q.achados.end());
    }
    // A saved question without a correct answer: Moodle keeps it as it is, and no student can answer it
    // right; named once more for the file, so that whoever saves it is asked about it.
    std::vector<std::size_t> semResposta;
    for (const Questao& q : quiz.questoes)
        if (q.importada && q.semRespostaCerta)
            semResposta.push_back(q.numero);
    if (!semResposta.empty()) {
        const bool uma = semResposta.size() == 1;
        DoArquivo(
            quiz, Gravidade::Erro, 0,
            std::string(uma ? "o Moodle importa a questão " : "o Moodle importa as questões ") +
                ListaDeNumeros(semResposta) + " sem resposta certa (nenhuma alternativa vale 100%): " +
                (uma ? "nenhum aluno consegue acertá-la; corrija o gabarito dela (ou deixe-a de fora)"
                     : "nenhum aluno consegue acertá-las; corrija o gabarito delas (ou deixe-as de fora)"));
    }
    quiz.aceito = !parada && std::all_of(quiz.questoes.begin(), quiz.questoes.end(),
                                         [](const Questao& q) { return q.importada; });
}

}  // namespace regras

Texto ResumoDaVerificacao(const Quiz& quiz) {
    std::size_t erros = 0, avisos = 0, importadas = 0, semResposta = 0;
    for (const Achado& a : TodosOsAchados(quiz))
        ++(a.gravidade == Gravidade::Erro ? erros : avisos);
    for (const Questao& q : quiz.questoes) {
        importadas += q.importada ? 1 : 0;
        semResposta += q.importada && SemRespostaCerta(q) ? 1 : 0;
    }
    const std::string questoes = Contagem(quiz.questoes.size(), "questão", "questões");
    if (quiz.aceito && erros == 0)
        return cp1252::DeUtf8("o Moodle importa o arquivo: " + questoes + ", " +
                              Contagem(avisos, "aviso", "avisos"));
    if (quiz.aceito)
        return cp1252::DeUtf8(
            "o Moodle importa o arquivo: " + questoes +
            (quiz.questoes.size() == 1 ? std::string() : ", " + std::to_string(semResposta) + " delas") +
            " sem resposta certa; " + Contagem(erros, "erro", "erros") + ", " +
            Contagem(avisos, "aviso", "avisos"));
    return cp1252::DeUtf8("o Moodle não importa o arquivo como está: " + questoes + ", " +
                          (importadas == 0 ? std::string("nenhuma importada")
                                           : Contagem(importadas, "importada", "importadas")) +
                          "; " + Contagem(erros, "erro", "erros") + ", " +
                          Contagem(avisos, "aviso", "avisos"));
}

bool TemTextoLongoDemais(std::string_view bytes) {
    const std::string_view dados = php::Apara(bytes);
    OrigemXml origem;
    origem.original = bytes;
    origem.inicio = static_cast<std::size_t>(dados.data() - bytes.data());
    return LerArvore(dados, origem).longoDemais;
}

bool SemRespostaCerta(const QuestaoLida& questao) {
    const double melhor = MelhorNota(questao);
    return questao.lida && questao.unica && melhor >= 0 && melhor != 1;
}

Quiz Verificar(arquivo::Fonte& fonte, const OpcoesVerificacao& opcoes) {
    LeitorDeQuiz leitor(fonte, opcoes);
    while (leitor.Proxima()) {
    }
    return leitor.Fim();
}

Quiz Verificar(std::string_view bytes, const OpcoesVerificacao& opcoes) {
    arquivo::FonteDeMemoria fonte(bytes);
    return Verificar(fonte, opcoes);
}

}  // namespace quizarno::quiz
