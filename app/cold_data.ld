/* The large tables read seldom or late (the strategy's values, the waves) go after the
   exception tables, away from the data read at every start: a page read brings its
   neighbours into the program's memory with it. */
SECTIONS
{
  hexaroll_cold : { KEEP(*(hexaroll_cold)) }
}
INSERT AFTER .gcc_except_table;
