/*
 * Holds the wording apart from the code that detects each fault. Some sentences are fixed, others
 * have up to three "%s" places, and the number, order and grammar of those places are a contract
 * with whoever fills them: changing one here means changing the caller too. Sentences about a
 * single question come first, then those about the whole bank, then the editor's own.
 */
#pragma once
// What an import tells the author about a question or about the bank, and why the editor refuses a
// question: one sentence each, saying what is wrong and what to do. UTF-8 here; leitura::Mensagem puts
// each "%s" in and gives the Windows-1252 text. The editor and the import share these words, so the
// author reads the same sentence for the same fault wherever it is met.
#include <string_view>

namespace quizarno::importacao {

// Has no place for a letter because there is none to quote; a key that was written but matches
// nothing has the next sentence. The "%" of "100%" must not end up right before an "s", where it
// would read as a place.
inline constexpr std::string_view kMsgSemGabarito =
    "A questão não tem gabarito: nenhuma alternativa vale 100%, e o Moodle a importa assim mesmo, sem "
    "resposta certa (nenhum aluno consegue acertá-la); escreva a letra da resposta certa no gabarito.";
inline constexpr std::string_view kMsgGabaritoSemAlternativa =
    "O gabarito \"%s\" não corresponde a nenhuma alternativa, e a questão fica sem resposta certa "
    "(o Moodle a importa assim, e nenhum aluno consegue acertá-la); escreva no gabarito a letra de uma "
    "das alternativas.";
// The sentence has no noun for what is counted, so the first place must bring it along with the
// number, as in "3 alternativas". The expected 4 is fixed in the text.
inline constexpr std::string_view kMsgQuantidade =
    "A questão tem %s (%s) em vez de 4; confira se falta a letra e \")\" de alguma ou se sobra alguma.";
// Unlike the sentence above, the expected count is a third place, for banks whose questions mostly
// have another number of alternatives.
inline constexpr std::string_view kMsgQuantidadeDoBanco =
    "A questão tem %s (%s), e a maioria das questões do banco tem %s; confira se falta a letra e \")\" de "
    "alguma ou se sobra alguma.";
inline constexpr std::string_view kMsgSemAlternativas =
    "Nenhuma alternativa encontrada; cada alternativa deve começar com a sua letra e \")\": a), b), c), d).";
// The 1 is part of the text, so this fits exactly one alternative; none at all has the sentence
// above.
inline constexpr std::string_view kMsgUmaAlternativa =
    "A questão tem só 1 alternativa (%s): o Moodle exige pelo menos 2 e, ao chegar nela, para a importação "
    "(as questões anteriores ficam, esta e as seguintes não); acrescente as alternativas que faltam ou "
    "deixe a questão de fora.";
// The first place opens the sentence and is the subject of "tem", so it needs a capitalised
// singular name of the field; the second is its size in bytes. The limit is written out by hand
// and must be kept in step with the check.
inline constexpr std::string_view kMsgCampoGrande =
    "%s da questão tem %s bytes no arquivo gravado, mais do que a biblioteca XML do Moodle lê de uma vez "
    "(cerca de 10.000.000): o Moodle recusa o arquivo inteiro e não importa nenhuma questão; divida esse "
    "texto ou deixe a questão de fora.";
inline constexpr std::string_view kMsgAlternativaVazia =
    "A alternativa %s está vazia; escreva o texto dela ou apague a letra.";
// Places in order: this question, the one it ran into, and the marker that follows the key letter.
inline constexpr std::string_view kMsgQuestaoContinua =
    "A questão %s parece continuar na questão %s: falta a linha do gabarito (a letra da resposta e \"%s\") "
    "antes das alternativas; a questão seguinte não foi gravada e deu a esta o gabarito e as alternativas "
    "dela.";
// Both places stand for the same start marker.
inline constexpr std::string_view kMsgSemMarcadorInicio =
    "A questão não tem o marcador de início \"%s\" depois do número: ela ficou sem número e todo o texto "
    "foi para o enunciado; escreva o número da questão e \"%s\" antes do texto.";
inline constexpr std::string_view kMsgAlternativasIguais =
    "As alternativas %s e %s são iguais, e o aluno veria duas opções idênticas; corrija uma delas.";
// The second place quotes the words that refer to the other alternatives.
inline constexpr std::string_view kMsgOrdemFixa =
    "A alternativa %s se refere às outras (\"%s\"): a questão vai com as alternativas na ordem em que "
    "foram escritas, sem embaralhar.";
inline constexpr std::string_view kMsgSemEnunciado =
    "A questão não tem enunciado; escreva o texto da questão entre o número e as alternativas.";
inline constexpr std::string_view kMsgFalhaConversao =
    "A questão não pôde ser convertida (%s) e ficou de fora do questionário; confira o texto dela.";
inline constexpr std::string_view kMsgUltimaSemFim =
    "A última questão não foi gravada porque falta o marcador de fim \"%s\" depois dela; acrescente-o.";
inline constexpr std::string_view kMsgTextoIgnorado =
    "O texto depois da última questão (%s) foi ignorado; se for uma questão, confira os marcadores dela.";
// The first place is the closing marker, the second describes what was ignored.
inline constexpr std::string_view kMsgExplicacaoSemFim =
    "A explicação não tem o marcador de fim \"%s\": ela ficou vazia e o resto do arquivo (%s) foi "
    "ignorado; acrescente o marcador no fim da explicação.";
// For a bank that has text but no recognised question; one with nothing but blank lines has the
// next sentence.
inline constexpr std::string_view kMsgNenhumaQuestao =
    "Nenhuma questão encontrada: o arquivo não tem os marcadores do tipo escolhido; confira o tipo em "
    "\"Tipo\" e os marcadores das questões.";
inline constexpr std::string_view kMsgBancoVazio =
    "O banco não tem nenhuma questão: o arquivo está vazio ou só tem linhas em branco; confira se escolheu "
    "o arquivo certo.";
// What the run answers when it has no question to save (ResultadoImportacao::erro).
inline constexpr std::string_view kMsgSemQuestoes = "o banco não tem nenhuma questão";
// Repeats the words of kMsgSemQuestoes, so a change to either needs the same change in the other.
inline constexpr std::string_view kMsgConclusaoSemQuestoes =
    "Nada importado: o banco não tem nenhuma questão";
// For when another layout seems to fit and no question came out; the next sentence is for when
// questions did come out, but wrong. The place takes the name the author must look for in "Tipo".
inline constexpr std::string_view kMsgOutroFormato =
    "Nenhuma questão encontrada; o arquivo parece estar no formato %s: escolha esse tipo em \"Tipo\" e "
    "importe de novo.";
inline constexpr std::string_view kMsgOutroFormatoComQuestoes =
    "O arquivo parece estar no formato %s, não no tipo escolhido, e as questões saíram erradas; "
    "escolha esse tipo em \"Tipo\" e importe de novo.";

// Only the editor refuses for these.
inline constexpr std::string_view kMsgSemDisciplina =
    "Preencha a disciplina: ela vai no nome de cada questão.";
inline constexpr std::string_view kMsgEscolhaGabarito = "Escolha o gabarito: a letra da alternativa certa.";
inline constexpr std::string_view kMsgNumeroInvalido =
    "O número da questão deve ser um número inteiro, só com algarismos.";
inline constexpr std::string_view kMsgAlternativaSemLetra =
    "Cada alternativa deve começar com a sua letra e \")\": a), b), c), d).";
// The limit is a place, so it can change without touching this text.
inline constexpr std::string_view kMsgAlternativasDemais =
    "A questão tem mais de %s alternativas; confira se o texto delas não tem letras seguidas de \")\".";

}  // namespace quizarno::importacao
