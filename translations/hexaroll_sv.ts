<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Game</name>
    <message>
        <source>one</source>
        <translation>etta</translation>
    </message>
    <message>
        <source>two</source>
        <translation>tvåa</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trea</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fyra</translation>
    </message>
    <message>
        <source>five</source>
        <translation>femma</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sexa</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>held</source>
        <translation>sparad</translation>
    </message>
    <message>
        <source>free</source>
        <translation>fri</translation>
    </message>
    <message>
        <source>Make a new choice!</source>
        <translation>Gör ett nytt val!</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Ettor</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Tvåor</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Treor</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Fyror</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Femmor</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sexor</translation>
    </message>
    <message>
        <source>1 Pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>2 Pair</source>
        <translation>2 par</translation>
    </message>
    <message>
        <source>3 Pair</source>
        <translation>3 par</translation>
    </message>
    <message>
        <source>Threefold</source>
        <translation>Tretal</translation>
    </message>
    <message>
        <source>Fourfold</source>
        <translation>Fyrtal</translation>
    </message>
    <message>
        <source>Fivefold</source>
        <translation>Femtal</translation>
    </message>
    <message>
        <source>1-5 </source>
        <translation>1-5 </translation>
    </message>
    <message>
        <source>2-6 </source>
        <translation>2-6 </translation>
    </message>
    <message>
        <source>1-6 </source>
        <translation>1-6 </translation>
    </message>
    <message>
        <source>House</source>
        <translation>Hus</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Torn</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>Stuga</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chans</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Maxi</translation>
    </message>
    <message>
        <source>Basics</source>
        <translation>Grunder</translation>
    </message>
    <message>
        <source>Hexaroll is a dice game which is similar to old Yatzy. Some rules of Hexaroll differs from Yatzy. First, Hexaroll uses six dices insteed of five, this makes it possible to have new combinations. And second, you can save unused throws and use them in later turns, which makes it a little more strategic. Otherwise the rules are just like in Yatzy, your goal is to get as many of the different combinations as possible by throwing dices. </source>
        <translation>Hexaroll är ett tärningsspel som liknar gamla hederliga Yatzy. Några av reglerna i Hexaroll skiljer sig från Yatzy. För det första används sex tärningar i stället för fem, vilket gör nya kombinationer möjliga. För det andra kan du spara oanvända kast och använda dem i senare omgångar, vilket gör spelet lite mer strategiskt. I övrigt är reglerna precis som i Yatzy: målet är att få så många av de olika kombinationerna som möjligt genom att kasta tärningarna. </translation>
    </message>
    <message>
        <source>Remain</source>
        <translation>Kvar</translation>
    </message>
    <message>
        <source>Remain: shows how many throws you can use.Every turn you get three throws and if you have throws left from an earlier turn they are added to the current throws. If you only uses one throw in your first turn then you have five throws turn two.</source>
        <translation>Kvar: visar hur många kast du kan använda. Varje omgång får du tre kast, och har du kast kvar från en tidigare omgång läggs de till omgångens kast. Använder du bara ett kast i din första omgång har du fem kast i omgång två.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>You get a Bonus if the first sum (the upper) exceeds 83 points.This is achieved by getting at least four of every (4 ones 4 twos 4 threes 4 fours ...)</source>
        <translation>Du får en bonus om den första summan (den övre) överstiger 83 poäng. Det når du genom att få minst fyra av varje (4 ettor, 4 tvåor, 4 treor, 4 fyror ...)</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategi</translation>
    </message>
    <message>
        <source>If you get two sixes (as an example) on your first throw it would be wise to put them on a pair direct to gain throws.If you have two difficult combinations at the end of a game, it could some times be wise to concentrate on just one of them.As an example we say that you have a Grand and a House, then you could concentrate on a House.First throw the dices and put the result on Grand, then you have five throws to use for a House.</source>
        <translation>Får du till exempel två sexor i ditt första kast kan det vara klokt att genast lägga dem på ett par för att spara kast. Har du två svåra kombinationer kvar i slutet av ett spel kan det ibland vara klokt att satsa på bara den ena. Säg att du har Maxi och Hus kvar: då kan du satsa på Hus. Kasta först tärningarna och lägg resultatet på Maxi, så har du fem kast att använda till Hus.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>You can use the keys 1-6 for dice selection and SPACE for throwing the dice. The TAB key marks the top button on the scoreboard, then use DOWN key for selection.  SPACE activates the selected button.</source>
        <translation>Du kan använda tangenterna 1-6 för att välja tärningar och MELLANSLAG för att kasta tärningarna. TAB-tangenten markerar den översta knappen i protokollet; välj sedan med NEDPIL. MELLANSLAG trycker på den markerade knappen.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>You should turn the sound off if your computer don&apos;t can play WAV files. The animation of the dices becomes smoother with sound off.</source>
        <translation>Stäng av ljudet om din dator inte kan spela WAV-filer. Tärningarnas animering blir jämnare med ljudet avstängt.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Hexaroll is free for everyone to play, copy and share. We would love to hear what you think of it: tell us about bugs, ideas and your best scores by mail to hexaroll@example.org. Thank you for playing!</source>
        <translation>Hexaroll är fritt för alla att spela, kopiera och dela. Vi vill gärna höra vad du tycker om det: berätta om fel, idéer och dina bästa resultat i ett brev till hexaroll@example.org. Tack för att du spelar!</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Two dices of the same sort</source>
        <translation>Två tärningar av samma sort</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>2 par</translation>
    </message>
    <message>
        <source>Two pairs (see pair)</source>
        <translation>Två par (se par)</translation>
    </message>
    <message>
        <source>Three pairs (see pair)</source>
        <translation>Tre par (se par)</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Tre lika</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Fyra lika</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fem lika</translation>
    </message>
    <message>
        <source>1-5</source>
        <translation>1-5</translation>
    </message>
    <message>
        <source>A straight from 1 to 5</source>
        <translation>En stege från 1 till 5</translation>
    </message>
    <message>
        <source>2-6</source>
        <translation>2-6</translation>
    </message>
    <message>
        <source>A straight from 2 to 6</source>
        <translation>En stege från 2 till 6</translation>
    </message>
    <message>
        <source>1-6</source>
        <translation>1-6</translation>
    </message>
    <message>
        <source>A straight from 1 to 6 (all dices)</source>
        <translation>En stege från 1 till 6 (alla tärningar)</translation>
    </message>
    <message>
        <source>Two three of a kind</source>
        <translation>Två gånger tre lika</translation>
    </message>
    <message>
        <source>One four of a kind + one pair</source>
        <translation>Fyra lika + ett par</translation>
    </message>
    <message>
        <source>One pair and one three of a kind</source>
        <translation>Ett par och tre lika</translation>
    </message>
    <message>
        <source>All dices have the same value</source>
        <translation>Alla tärningar har samma värde</translation>
    </message>
    <message>
        <source>The sum of any six dices</source>
        <translation>Summan av sex valfria tärningar</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spelare %1</translation>
    </message>
    <message>
        <source>Continue: %1 — round %2, %3 to choose</source>
        <translation>Fortsätt: %1 — omgång %2, %3 väljer</translation>
    </message>
    <message>
        <source>Continue: %1 — round %2, %3 to throw</source>
        <translation>Fortsätt: %1 — omgång %2, %3 kastar</translation>
    </message>
    <message>
        <source>The game cannot be saved in its data folder. Play goes on, but it cannot be continued after the program ends.</source>
        <translation>Spelet kan inte sparas i sin datamapp. Spelet fortsätter, men det kan inte återupptas när programmet har avslutats.</translation>
    </message>
    <message>
        <source>no throws</source>
        <translation>inga kast</translation>
    </message>
    <message>
        <source>%1 throw</source>
        <translation>%1 kast</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 kast</translation>
    </message>
    <message>
        <source>%1: %2; %3 left</source>
        <translation>%1: %2; %3 kvar</translation>
    </message>
    <message>
        <source>%1 entered %2 in %3</source>
        <translation>%1 fick %2 i %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2</source>
        <translation>%1 har turen, %2</translation>
    </message>
    <message>
        <source>Game over: %1 wins with %2 points</source>
        <translation>Spelet är slut: %1 vinner med %2 poäng</translation>
    </message>
    <message>
        <source>%1&apos;s %2 is free again; choose again</source>
        <translation>%2 är fri igen för %1; välj igen</translation>
    </message>
    <message>
        <source>%1 is used</source>
        <translation>%1 är redan använd</translation>
    </message>
    <message>
        <source>The dice are rolling</source>
        <translation>Tärningarna rullar</translation>
    </message>
    <message>
        <source>Throw the dice first</source>
        <translation>Kasta tärningarna först</translation>
    </message>
    <message>
        <source>No throws left</source>
        <translation>Inga kast kvar</translation>
    </message>
    <message>
        <source>%1 is playing</source>
        <translation>%1 spelar</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <translation>Lägg på %1</translation>
    </message>
    <message>
        <source>Throw all dice</source>
        <translation>Kasta alla tärningar</translation>
    </message>
    <message>
        <source>Hold %1 and throw</source>
        <translation>Spara %1 och kasta</translation>
    </message>
    <message>
        <source>%1 was the best move.</source>
        <translation>%1 var det bästa draget.</translation>
    </message>
    <message>
        <source>%1 cost %2 points against %3.</source>
        <translation>%1 kostade %2 poäng jämfört med %3.</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Tärning %1: %2, %3</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Inget att ångra</translation>
    </message>
    <message>
        <source>%1 wins with %2 points. Ctrl+N starts a new game.</source>
        <translation>%1 vinner med %2 poäng. Ctrl+N börjar ett nytt spel.</translation>
    </message>
    <message>
        <source>%1 Wins!</source>
        <translation>%1 vinner!</translation>
    </message>
    <message>
        <source>%1 threw once and entered %2 in %3</source>
        <translation>%1 kastade en gång och fick %2 i %3</translation>
    </message>
    <message>
        <source>%1 threw %2 times and entered %3 in %4</source>
        <translation>%1 kastade %2 gånger och fick %3 i %4</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 sparad</translation>
    </message>
    <message>
        <source>%1; the dice: %2</source>
        <translation>%1; tärningarna: %2</translation>
    </message>
    <message>
        <source>The game history was written by a newer version of Hexaroll. It is left as it is, and no game is added to it.</source>
        <translation>Spelhistoriken skrevs av en nyare version av Hexaroll. Den lämnas som den är, och inga spel läggs till i den.</translation>
    </message>
    <message>
        <source>The file history.jsonl in the data folder is not a game history. It is left as it is, and no game is added to it.</source>
        <translation>Filen history.jsonl i datamappen är ingen spelhistorik. Den lämnas som den är, och inga spel läggs till i den.</translation>
    </message>
    <message>
        <source>%1 damaged games in the game history were skipped. They are kept in the file as they are.</source>
        <translation>%1 skadade spel i spelhistoriken hoppades över. De finns kvar i filen som de är.</translation>
    </message>
    <message>
        <source>The game history cannot be read.</source>
        <translation>Spelhistoriken kan inte läsas.</translation>
    </message>
    <message>
        <source>The finished game cannot be added to the game history in the data folder.</source>
        <translation>Det avslutade spelet kan inte läggas till i spelhistoriken i datamappen.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Filen %1 kan inte skrivas.</translation>
    </message>
    <message>
        <source>The results could not be entered into hi.dat. They are kept in the data folder and entered as soon as hi.dat can be written.</source>
        <translation>Resultaten kunde inte föras in i hi.dat. De sparas i datamappen och förs in så snart hi.dat kan skrivas.</translation>
    </message>
    <message>
        <source>The results could not be stored: nothing can be written in the data folder. The game stays saved as it was before its last entry; continue it and make that entry again to store them.</source>
        <translation>Resultaten kunde inte sparas: ingenting kan skrivas i datamappen. Spelet förblir sparat som det var före sin sista inskrivning; fortsätt det och gör den inskrivningen igen för att spara dem.</translation>
    </message>
    <message>
        <source>This game has its data folder read-only: the results are not stored.</source>
        <translation>Det här spelet har sin datamapp skrivskyddad: resultaten sparas inte.</translation>
    </message>
    <message>
        <source>hi.dat in the data folder cannot be read. It is left as it is, and results wait beside it until it can be read.</source>
        <translation>hi.dat i datamappen kan inte läsas. Den lämnas som den är, och resultat väntar bredvid den tills den kan läsas.</translation>
    </message>
    <message>
        <source>The hi-score list could not be reset: hi.dat cannot be written.</source>
        <translation>Topplistan kunde inte nollställas: hi.dat kan inte skrivas.</translation>
    </message>
    <message>
        <source>This game has its data folder read-only: the hi-score list is not reset.</source>
        <translation>Det här spelet har sin datamapp skrivskyddad: topplistan nollställs inte.</translation>
    </message>
    <message>
        <source>The saved game could not be read and was set aside as %1.</source>
        <translation>Det sparade spelet kunde inte läsas och lades undan som %1.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read. It could not be set aside either, and is left as it is.</source>
        <translation>Det sparade spelet %1 kunde inte läsas. Det kunde inte heller läggas undan, och lämnas som det är.</translation>
    </message>
    <message>
        <source>die %1: %2</source>
        <translation>tärning %1: %2</translation>
    </message>
    <message>
        <source>dice %1: %2</source>
        <translation>tärningarna %1: %2</translation>
    </message>
    <message>
        <source>%1&apos;s entry cannot be taken back</source>
        <translation>%1s inskrivning kan inte tas tillbaka</translation>
    </message>
    <message>
        <source>No game has been finished yet, so there is none to review.</source>
        <translation>Inget spel har avslutats ännu, så det finns inget att granska.</translation>
    </message>
    <message>
        <source>The results could not be stored: nothing can be written in the data folder, and the game could not be saved either. They are entered if the folder can be written before the program ends.</source>
        <translation>Resultaten kunde inte sparas: ingenting kan skrivas i datamappen, och spelet kunde inte heller sparas. De förs in om mappen kan skrivas innan programmet avslutas.</translation>
    </message>
    <message>
        <source>hi.dat in the data folder was not a hi-score list the game can read. It was set aside as %1 before a new hi.dat was written.</source>
        <translation>hi.dat i datamappen var ingen topplista som spelet kan läsa. Den lades undan som %1 innan en ny hi.dat skrevs.</translation>
    </message>
</context>
<context>
    <name>hexaroll::AboutWindow</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Portrait of the maker</source>
        <translation>Porträtt av upphovsmannen</translation>
    </message>
    <message>
        <source>Six dice for one to four players</source>
        <translation>Sex tärningar för en till fyra spelare</translation>
    </message>
    <message>
        <source>Hexaroll is free: anyone may play it, copy it, change it and share it, under the MIT licence. Its makers accept no responsibility for any problems arising from its use.</source>
        <translation>Hexaroll är fritt: vem som helst får spela, kopiera, ändra och dela det under MIT-licensen. Upphovsmännen tar inget ansvar för problem som uppstår när det används.</translation>
    </message>
    <message>
        <source>Write to:</source>
        <translation>Skriv till:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>hexaroll::CoachWindow</name>
    <message>
        <source>Coach</source>
        <translation>Tränare</translation>
    </message>
    <message>
        <source>The coach has no advice yet</source>
        <translation>Tränaren har inga råd än</translation>
    </message>
    <message>
        <source>The best moves, each with the final score it is expected to give:</source>
        <translation>De bästa dragen, vart och ett med den slutsumma det väntas ge:</translation>
    </message>
    <message>
        <source>Throw the dice to get advice</source>
        <translation>Kasta tärningarna för att få råd</translation>
    </message>
</context>
<context>
    <name>hexaroll::CommandLine</name>
    <message>
        <source>A six-dice game for one to four players who share one desktop.</source>
        <translation>Ett spel med sex tärningar för en till fyra spelare som delar ett skrivbord.</translation>
    </message>
    <message>
        <source>Keep hi.dat and the saved game in &lt;folder&gt; instead of $XDG_DATA_HOME/hexaroll (~/.local/share/hexaroll).</source>
        <translation>Spara hi.dat och det sparade spelet i &lt;mapp&gt; i stället för $XDG_DATA_HOME/hexaroll (~/.local/share/hexaroll).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>mapp</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Write the history of finished games to &lt;file&gt; as CSV and end, without a window.</source>
        <translation>Skriv historiken över avslutade spel till &lt;fil&gt; som CSV och avsluta, utan fönster.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>The folder after &apos;--data-dir&apos; is empty.</source>
        <translation>Mappen efter &apos;--data-dir&apos; är tom.</translation>
    </message>
    <message>
        <source>Hexaroll cannot make its data folder %1: %2.</source>
        <translation>Hexaroll kan inte skapa sin datamapp %1: %2.</translation>
    </message>
    <message>
        <source>Hexaroll is already running with the data folder %1. Open it read-only (this game is not saved and hi.dat is not changed), or quit?</source>
        <translation>Hexaroll körs redan med datamappen %1. Öppna den skrivskyddad (det här spelet sparas inte och hi.dat ändras inte), eller avsluta?</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>Öppna &amp;skrivskyddad</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>hexaroll::Composition</name>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (skrivskyddad)</translation>
    </message>
</context>
<context>
    <name>hexaroll::DiePicture</name>
    <message>
        <source>Die %1</source>
        <translation>Tärning %1</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Tärning %1: %2, %3</translation>
    </message>
</context>
<context>
    <name>hexaroll::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tillbaka</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hjälptext</translation>
    </message>
</context>
<context>
    <name>hexaroll::HiscoreWindow</name>
    <message>
        <source>Hi-scores</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tillbaka</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollställ</translation>
    </message>
    <message>
        <source>Replaces the list with five entries ABC with no points</source>
        <translation>Ersätter listan med fem rader ABC utan poäng</translation>
    </message>
    <message>
        <source>Place %1: %2</source>
        <translation>Plats %1: %2</translation>
    </message>
</context>
<context>
    <name>hexaroll::ReviewWindow</name>
    <message>
        <source>Review of a game</source>
        <translation>Granskning av ett spel</translation>
    </message>
    <message>
        <source>Chart of the expected final score after each decision</source>
        <translation>Diagram över den väntade slutpoängen efter varje beslut</translation>
    </message>
    <message>
        <source>The same numbers are in the table beside the chart.</source>
        <translation>Samma siffror finns i tabellen bredvid diagrammet.</translation>
    </message>
    <message>
        <source>The costs are the engine&apos;s values of the moves, not exact play: against the exact values the engine&apos;s own choices give away about 0.12 points per decision on average, so a cost below a few tenths of a point may be no mistake at all.</source>
        <translation>Kostnaderna är motorns värden för dragen, inte exakt spel: mot de exakta värdena ger motorns egna val bort ungefär 0,12 poäng per beslut i genomsnitt, så en kostnad under några tiondels poäng behöver inte vara något misstag alls.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>%1 %2 points</source>
        <translation>%1 %2 poäng</translation>
    </message>
    <message>
        <source>The game of %1: %2</source>
        <translation>Spelet %1: %2</translation>
    </message>
    <message>
        <source>The engine is looking at the game…</source>
        <translation>Motorn går igenom spelet …</translation>
    </message>
    <message>
        <source>This game was kept without its moves, so it cannot be reviewed.</source>
        <translation>Det här spelet sparades utan sina drag, så det kan inte granskas.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Points given away</source>
        <translation>Bortgivna poäng</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Beslut</translation>
    </message>
    <message>
        <source>Per decision</source>
        <translation>Per beslut</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Beslut</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Väntad slutpoäng</translation>
    </message>
    <message>
        <source>Expected final score after each decision</source>
        <translation>Väntad slutpoäng efter varje beslut</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>The costliest decisions of %1</source>
        <translation>De dyraste besluten för %1</translation>
    </message>
    <message>
        <source>Every decision was as good as the engine&apos;s.</source>
        <translation>Varje beslut var lika bra som motorns.</translation>
    </message>
    <message>
        <source>Round %1, throw %2, %3 throws left: %4 (%5). Best: %6 (%7). Cost %8 points.</source>
        <translation>Runda %1, kast %2, %3 kast kvar: %4 (%5). Bäst: %6 (%7). Kostnad %8 poäng.</translation>
    </message>
</context>
<context>
    <name>hexaroll::SetupWindow</name>
    <message>
        <source>1 Player</source>
        <translation>1 spelare</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 spelare</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 spelare</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 spelare</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Svår</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Namn på spelare %1</translation>
    </message>
    <message>
        <source>Free to play and to share</source>
        <translation>Fritt att spela och dela</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Choose the number of players first</source>
        <translation>Välj antal spelare först</translation>
    </message>
    <message>
        <source>Type the names of the players and choose the number of players</source>
        <translation>Skriv spelarnas namn och välj antal spelare</translation>
    </message>
    <message>
        <source>Player %1 plays as</source>
        <translation>Spelare %1 spelar som</translation>
    </message>
</context>
<context>
    <name>hexaroll::SpelplWindow</name>
    <message>
        <source>Scoreboard</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Namn på spelare %1</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score cells</source>
        <translation>Poängrutor</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spelbord</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Rules and hints</source>
        <translation>Regler och tips</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Tärningar</translation>
    </message>
    <message>
        <source>Remaining throws</source>
        <translation>Återstående kast</translation>
    </message>
    <message>
        <source>Remain:</source>
        <translation>Kvar:</translation>
    </message>
    <message>
        <source>Throws left</source>
        <translation>Kast kvar</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Kasta tärningarna</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statusrad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Face strip</source>
        <translation>Tärningsbilder</translation>
    </message>
    <message>
        <source>Undo latest choice</source>
        <translation>Ångra senaste valet</translation>
    </message>
    <message>
        <source>Save as many one:s as possible</source>
        <translation>Spara så många ettor som möjligt</translation>
    </message>
    <message>
        <source>Save as many two:s as possible</source>
        <translation>Spara så många tvåor som möjligt</translation>
    </message>
    <message>
        <source>Save as many three:s as possible</source>
        <translation>Spara så många treor som möjligt</translation>
    </message>
    <message>
        <source>Save as many four:s as possible</source>
        <translation>Spara så många fyror som möjligt</translation>
    </message>
    <message>
        <source>Save as many five:s as possible</source>
        <translation>Spara så många femmor som möjligt</translation>
    </message>
    <message>
        <source>Save as many six:s as possible</source>
        <translation>Spara så många sexor som möjligt</translation>
    </message>
    <message>
        <source>Two of a kind</source>
        <translation>Två lika</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Två par</translation>
    </message>
    <message>
        <source>Three pair</source>
        <translation>Tre par</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Tre lika</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Fyra lika</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fem lika</translation>
    </message>
    <message>
        <source>Dices 1, 2, 3, 4, 5</source>
        <translation>Tärningarna 1, 2, 3, 4, 5</translation>
    </message>
    <message>
        <source>Dices 2, 3, 4, 5, 6</source>
        <translation>Tärningarna 2, 3, 4, 5, 6</translation>
    </message>
    <message>
        <source>Dices 1, 2, 3, 4, 5, 6</source>
        <translation>Tärningarna 1, 2, 3, 4, 5, 6</translation>
    </message>
    <message>
        <source>Two three of a kind</source>
        <translation>Två gånger tre lika</translation>
    </message>
    <message>
        <source>A pair and a four of a kind</source>
        <translation>Ett par och fyra lika</translation>
    </message>
    <message>
        <source>A pair and a three of a kind</source>
        <translation>Ett par och tre lika</translation>
    </message>
    <message>
        <source>Six dices of any value</source>
        <translation>Sex tärningar med valfria värden</translation>
    </message>
    <message>
        <source>All dices of the same value</source>
        <translation>Alla tärningar med samma värde</translation>
    </message>
    <message>
        <source>Sum of the cells 1-6</source>
        <translation>Summan av rutorna 1-6</translation>
    </message>
    <message>
        <source>If sum exceeds 83 p you get 50 p Bonus</source>
        <translation>Överstiger summan 83 p får du 50 p i bonus</translation>
    </message>
    <message>
        <source> Total sum</source>
        <translation> Total summa</translation>
    </message>
    <message>
        <source>Throw dices</source>
        <translation>Kasta tärningarna</translation>
    </message>
    <message>
        <source>Start a new game (skips current)</source>
        <translation>Starta ett nytt spel (avbryter det pågående)</translation>
    </message>
    <message>
        <source>Rules and hints (help)</source>
        <translation>Regler och tips (hjälp)</translation>
    </message>
    <message>
        <source> Turn on/off sound</source>
        <translation> Slå på/av ljudet</translation>
    </message>
    <message>
        <source> Click on a dice to hold it</source>
        <translation> Klicka på en tärning för att spara den</translation>
    </message>
    <message>
        <source>Remaining throws to use</source>
        <translation>Återstående kast att använda</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Hiscore</source>
        <translation>&amp;Topplista</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Börja om</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ljud</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Tränare</translation>
    </message>
    <message>
        <source>; used, %1</source>
        <translation>; använd, %1</translation>
    </message>
    <message>
        <source>; free</source>
        <translation>; fri</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ljud på</translation>
    </message>
    <message>
        <source>Show &amp;possible scores</source>
        <translation>Visa &amp;möjliga poäng</translation>
    </message>
    <message>
        <source>Co&amp;mputer speed</source>
        <translation>&amp;Datorns fart</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Långsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Snabb</translation>
    </message>
    <message>
        <source>%1: would score %2</source>
        <translation>%1: skulle ge %2</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 kast</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 kast</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Svår</translation>
    </message>
    <message>
        <source>%1, computer (%2), %3</source>
        <translation>%1, dator (%2), %3</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Review last game</source>
        <translation>&amp;Granska senaste spelet</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 poäng</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 poäng</translation>
    </message>
</context>
<context>
    <name>hexaroll::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spelare:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>P&amp;eriod:</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alla spel</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>De senaste 30 dagarna</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summor</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>&amp;Review the game</source>
        <translation>&amp;Granska spelet</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Inget spel har avslutats ännu.</translation>
    </message>
    <message>
        <source>Computer, easy</source>
        <translation>Dator, lätt</translation>
    </message>
    <message>
        <source>Computer, medium</source>
        <translation>Dator, medel</translation>
    </message>
    <message>
        <source>Computer, hard</source>
        <translation>Dator, svår</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vinster</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bäst</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Sämst</translation>
    </message>
    <message>
        <source>With bonus</source>
        <translation>Med bonus</translation>
    </message>
    <message>
        <source>Mean cost</source>
        <translation>Medelkostnad</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Mean of the last %1 games</source>
        <translation>Medel av de senaste %1 spelen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Summor för %1</translation>
    </message>
    <message>
        <source>Chart of the totals of %1</source>
        <translation>Diagram över summorna för %1</translation>
    </message>
    <message>
        <source>The same numbers are in the table beside the chart.</source>
        <translation>Samma siffror finns i tabellen bredvid diagrammet.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Avslutat</translation>
    </message>
    <message>
        <source>Mean of the last %1</source>
        <translation>Medel av de senaste %1</translation>
    </message>
    <message>
        <source>Mean score of each category</source>
        <translation>Medelpoäng i varje kategori</translation>
    </message>
    <message>
        <source>Chart of the mean score of each category of %1 and of the hard computer</source>
        <translation>Diagram över medelpoängen i varje kategori för %1 och för den svåra datorn</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vann</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
</context>
</TS>
