// Moodle's reading of a quiz told in a teacher's words: the summary line for each kind of quiz (a file
// refused whole, questions refused, warnings only, nothing to say), each question named without the
// quiz's XML, and the one count of problems.
#include "comum/resumo_verificacao.h"

#include <QTest>

#include "quiz/verificacao.h"

using quizarno::gui::ResumirVerificacao;
using quizarno::gui::ResumoVerificacao;

namespace {

// Puts `respostas` in unescaped, so a row controls exactly the answer markup the check sees. The
// name is spelled in UTF-8 bytes, and the hex escape `\xA3` ends at the `o` because that is no hex
// digit.
std::string Questao(int n, const std::string& respostas) {
    return "<question type='multichoice'><name><text>Quest\xC3\xA3o " + std::to_string(n) +
           "</text></name><questiontext format='html'><text>Qual?</text></questiontext>" + respostas +
           "</question>\r\n";
}

// One answer worth 100 and one worth 0, both with visible text: the row that uses it alone expects
// an empty title.
const std::string kDuas =
    "<answer fraction=\"100\"><text>um</text></answer><answer fraction=\"0\"><text>dois</text></answer>";

}  // namespace

// Qt Test pairs each slot with its `_data` twin by name and runs the slot once for each row, so
// both must be renamed together.
class ResumoVerificacaoTest : public QObject {
    Q_OBJECT

  private slots:
    // An empty `detalhes` column leaves the details uncompared; it does not claim that there are
    // none.
    void EachKindOfQuizHasItsSummary_data() {
        QTest::addColumn<QByteArray>("quiz");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("detalhes");
        QTest::newRow("taken as it is")
            << QByteArray(("<quiz>\r\n" + Questao(1, kDuas) + "</quiz>\r\n").c_str()) << QString()
            << QStringList();
        // Question 2's second answer holds only tags and a line break, hence alternative B in the
        // detail and 1 of 2 questions in the title.
        QTest::newRow("warnings only")
            << QByteArray(("<quiz>\r\n" + Questao(1, kDuas) +
                           Questao(2,
                                   "<answer fraction=\"100\"><text>um</text></answer><answer "
                                   "fraction=\"0\"><text><![CDATA[<p><br></p>]]></text></answer>") +
                           "</quiz>\r\n")
                              .c_str())
            << QStringLiteral("O Moodle importaria as 2 questões, mas há 1 questão com aviso para conferir.")
            << QStringList{QStringLiteral("Questão 2: aviso: a alternativa B não tem texto visível")};
        // `</quiz>` arrives while `<question>` is still open, so the XML is not well formed.
        QTest::newRow("a file Moodle cannot read")
            << QByteArray("<quiz>\r\n<question type='multichoice'><name><text>Q</text></name>\r\n</quiz>\r\n")
            << QStringLiteral("O Moodle recusaria o arquivo: XML malformado.") << QStringList();
    }

    void EachKindOfQuizHasItsSummary() {
        QFETCH(QByteArray, quiz);
        QFETCH(QString, titulo);
        QFETCH(QStringList, detalhes);
        const ResumoVerificacao r = ResumirVerificacao(
            quizarno::quiz::Verificar(std::string_view(quiz.constData(), quiz.size())), nullptr);
        QCOMPARE(r.titulo, titulo);
        if (!detalhes.isEmpty()) {
            QCOMPARE(r.detalhes, detalhes);
        }
        // The title joins the details and notes here, so markup leaking into any of them fails,
        // even in rows whose details are not compared.
        for (const QString& linha : r.detalhes + r.observacoes + QStringList{r.titulo}) {
            QVERIFY2(!linha.contains(u'<') && !linha.contains(QStringLiteral("fraction")), qPrintable(linha));
        }
    }

    // A finding's words without the XML they name.
    void TeacherWordsLeaveTheXmlOut_data() {
        // These messages are Latin-1 bytes (0xF3 is ó), unlike the UTF-8 quiz above, while the
        // expected words are Unicode.
        QTest::addColumn<QByteArray>("mensagem");
        QTest::addColumn<QString>("palavras");
        QTest::newRow("element") << QByteArray("s\xF3 1 alternativa (<answer>): o Moodle exige pelo menos 2")
                                 << QStringLiteral("só 1 alternativa");
        // The attribute is reworded, not dropped: `fraction="33"` becomes `nota 33%`, and the
        // advice after the colon goes.
        QTest::newRow("attribute") << QByteArray(
                                          "a alternativa B tem fraction=\"33\", fora da lista: use 33.33333")
                                   << QStringLiteral("a alternativa B tem nota 33%, fora da lista");
        QTest::newRow("quoted markup")
            << QByteArray(
                   "a alternativa A n\xE3o tem texto vis\xEDvel (\"<p><br></p>\"): o Moodle a mostra vazia")
            << QStringLiteral("a alternativa A não tem texto visível");
        // The literal is split after `\xF5` because the following `e` would be read as another hex
        // digit. The parenthesis is cut from mid-sentence, leaving a single space.
        QTest::newRow("versions") << QByteArray(
                                         "o Moodle (vers\xF5"
                                         "es at\xE9 a 4.5) para aqui: corrija")
                                  << QStringLiteral("o Moodle para aqui");
    }

    void TeacherWordsLeaveTheXmlOut() {
        QFETCH(QByteArray, mensagem);
        QFETCH(QString, palavras);
        QCOMPARE(quizarno::gui::PalavrasDoProfessor(std::string_view(mensagem.constData(), mensagem.size())),
                 palavras);
    }
};

QTEST_MAIN(ResumoVerificacaoTest)
#include "resumo_verificacao_test.moc"
