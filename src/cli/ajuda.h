/*
 * Holds the command line's help as one constant, written by hand and not derived from the option
 * parsers. A change to a subcommand, an option or an exit code therefore has to be repeated here.
 * The words after --tipo are an example: the import parser takes them from import::kLayouts, while
 * this text spells them out.
 */
#pragma once

namespace quizarno::cli {

// Adjacent literals join into one string, so each piece needs its own \n or two lines run
// together. The text is already UTF-8, not the internal text that ParaSaida expects; passing it
// there unconverted would encode the accented letters twice. Align the columns by displayed
// characters, since an accented letter takes more than one byte.
inline constexpr const char* kAjuda =
    "Uso: quizarno-cli [--cp1252] SUBCOMANDO [OPÇÕES]\n"
    "\n"
    "Converte questões de múltipla escolha para o formato XML do Moodle, sem janelas.\n"
    "\n"
    "Subcomandos:\n"
    "  texto formatar --config editor|importacao   formata o texto de uma questão (aspas, ( ), itens I a X)\n"
    "  texto limpar --config editor|importacao     troca \"?\", apaga o caractere 0x1F, troca o travessão –\n"
    "  texto paragrafos                            quebra a explicação em parágrafos (romanos, §, a) ...)\n"
    "  texto artigos                               ajusta \"Art.\", \"inciso\" e rótulos repetidos\n"
    "  texto remover-marcacao                      junta as linhas e remove as marcas HTML\n"
    "  importar --tipo padrao|html|texto [--disciplina TEXTO] [--padrao ARQUIVO] [-o SAIDA] ARQUIVO\n"
    "                                              importa um banco de questões como a janela de importação\n"
    "  questao --numero N --disciplina S --gabarito A|B|C|D|E [--confirmar]\n"
    "          --texto ARQ --alternativas ARQ [--feedback ARQ]\n"
    "                                              monta uma questão como \"Adicionar Questão\" do editor\n"
    "\n"
    "Os subcomandos \"texto\" leem a entrada padrão inteira e escrevem o resultado na saída padrão.\n"
    "\"importar\" lê ARQUIVO (.docx, .odt, RTF ou texto em qualquer codificação) e escreve o quiz na saída\n"
    "padrão ou, com -o, em SAIDA (gravado por inteiro ou não gravado); --disciplina é o texto da caixa\n"
    "\"Disciplina\", --padrao um arquivo com as linhas do padrão de formatação (sem ela, as cinco linhas\n"
    "iniciais).\n"
    "Na saída de erros, uma linha por aviso: \"Erro!!!!!!!\" por questão perdida, o relatório de problemas\n"
    "e o texto de conclusão.\n"
    "\n"
    "\"questao\" lê as caixas do editor dos arquivos dados (\"-\" para uma caixa vazia), escreve o bloco\n"
    "<question> na saída padrão e, na saída de erro, o texto de cada mensagem mostrada, uma por linha,\n"
    "seguido da linha de resultado quando a questão é adicionada. --confirmar responde Sim à\n"
    "pergunta \"Confirma as alternativas [...]?\" (sem ela: Não).\n"
    "Saída 0 quando a questão é adicionada, 1 quando não.\n"
    "\n"
    "Opções gerais:\n"
    "  --cp1252   lê e escreve os bytes em Windows-1252, sem detectar a codificação\n"
    "             (sem ela: a entrada em UTF-8, UTF-16 ou Windows-1252 é detectada e a saída é UTF-8)\n"
    "  --help     mostra esta ajuda\n"
    "\n"
    "Saída 0 em caso de sucesso; 2 para uma opção errada ou um arquivo que não pode ser lido.\n";

}  // namespace quizarno::cli
